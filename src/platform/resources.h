#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillon {

/// Maps resource paths such as "Levels/12" to files.
class Resources {
public:
    /// Paths that begin with `prefix` are looked for in `folder`. Earlier mounts win.
    void mount(std::string prefix, std::filesystem::path folder);
    std::optional<std::filesystem::path> find(std::string_view path, std::string_view extension) const;

    /// The game's own assets and those that the build unpacks: "scenes/", "prefabs/" (with the puzzles),
    /// "art/", "pack/", "fonts/", "Sound/", and the level set "a" or "b" under "Levels/". Any other path
    /// is a file of assets/.
    static Resources standard(std::string_view levelSet);

private:
    struct Mount {
        std::string prefix;
        std::filesystem::path folder;
    };
    std::vector<Mount> mounts_;
};

}  // namespace quillon
