#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace quillon {

/// Hosts, ids, keys and links: the built-in defaults of assets/settings.json, overridden key by key.
class Settings {
public:
    /// The defaults.
    Settings();
    /// Throws, naming the file and the fault, if it is not a JSON object of texts. Changes nothing then.
    void overrideFrom(const std::filesystem::path& file);
    void set(std::string key, std::string value);
    /// Empty for a key that nobody has set.
    std::string get(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace quillon
