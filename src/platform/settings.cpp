/*
 * Keeps text values by key, filled first from JSON compiled into the program and then overlaid by
 * files or single calls. Each JSON source passes through parse, which accepts only an object whose
 * values are all strings. Later values replace earlier ones key by key, and keys that a later
 * source leaves out keep what they had.
 */
#include "platform/settings.h"

#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/private_files.h"

namespace quillon {
namespace {

using Values = std::map<std::string, std::string, std::less<>>;

constexpr std::string_view kDefaults =
#include "default_settings.inc"
    ;

// No message quotes the text, which may hold a secret.
Values parse(std::string_view text, const std::string& origin) {
    nlohmann::json document;
    try {
        document = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& fault) {
        // Only the byte offset is passed on, because the library's own message repeats part of the
        // input.
        throw std::runtime_error(origin + ": not valid JSON at byte " + std::to_string(fault.byte));
    } catch (const nlohmann::json::out_of_range&) {
        // A number such as 1e999 is valid JSON but fits no double, so the library reports it as
        // out_of_range, not as parse_error.
        throw std::runtime_error(origin + ": holds a number that is too large");
    }
    if (!document.is_object()) throw std::runtime_error(origin + ": the settings must be a JSON object");

    Values values;
    for (const auto& [key, value] : document.items()) {
        if (!value.is_string()) throw std::runtime_error(origin + ": \"" + key + "\" must be a text");
        values.emplace(key, value.get<std::string>());
    }
    return values;
}

}  // namespace

Settings::Settings() : values_(parse(kDefaults, "the built-in settings")) {}

void Settings::overrideFrom(const std::filesystem::path& file) {
    const auto text = readFile(file);
    if (!text) throw std::runtime_error(file.string() + ": cannot be read");
    // The whole file is parsed before the first set, so a bad value anywhere in it throws while
    // values_ is still untouched.
    for (auto& [key, value] : parse(*text, file.string())) set(key, std::move(value));
}

void Settings::set(std::string key, std::string value) {
    values_.insert_or_assign(std::move(key), std::move(value));
}

std::string Settings::get(std::string_view key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? std::string() : found->second;
}

}  // namespace quillon
