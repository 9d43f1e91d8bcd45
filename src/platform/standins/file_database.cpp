#include "platform/standins/file_database.h"

#include <nlohmann/json.hpp>

#include "platform/file_lock.h"
#include "platform/log.h"
#include "platform/private_files.h"

namespace quillon {

void FileDatabase::runTransaction(const Reference& node, Transaction body) {
    const std::string& file = node.location;
    // A game of the other series may be using the same folder.
    const FileLock lock(file + ".lock", FileLock::IfHeld::Wait);

    auto value = nlohmann::json::parse(readFile(file).value_or(""), nullptr, false);
    if (value.is_discarded()) {
        // If there is a file at all, somebody may still be able to mend it.
        if (const auto aside = setAside(file))
            log::error(file + " was damaged, and was moved to " + aside->string());
        value = nullptr;
    }
    if (!writePrivateFile(file, textOf(body(std::move(value))))) log::error("cannot write " + file);
}

}  // namespace quillon
