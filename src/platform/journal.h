#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace quillon {

/// A record of what has left the game (a sound, a URL, a notification). It stays empty unless kept.
class Journal {
public:
    struct Entry {
        std::string kind;
        std::string what;
        std::map<std::string, double> figures{};
    };

    void keep() { kept_ = true; }
    void record(Entry entry) {
        if (kept_) entries_.push_back(std::move(entry));
    }
    std::vector<Entry> take() { return std::exchange(entries_, {}); }

private:
    bool kept_ = false;
    std::vector<Entry> entries_;
};

}  // namespace quillon
