/*
 * Writes a JSON value as compact text on one line, without throwing on malformed strings.
 */
#include "platform/cloud_database.h"

#include <nlohmann/json.hpp>

namespace quillon {

std::string CloudDatabase::textOf(const nlohmann::json& value) {
    constexpr int kOneLine = -1;
    return value.dump(kOneLine, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace quillon
