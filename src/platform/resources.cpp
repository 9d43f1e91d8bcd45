/*
 * Turns resource paths into files by trying a list of mounts, each a prefix and a folder, in the
 * order they were added. The first mount that really has the file wins, so the order in standard
 * decides what hides what.
 */
#include "platform/resources.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace quillon {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> subfoldersOf(const fs::path& folder) {
    std::vector<fs::path> subfolders;
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(folder, absent)) {
        if (entry.is_directory()) subfolders.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes it repeatable which subfolder wins.
    std::sort(subfolders.begin(), subfolders.end());
    return subfolders;
}

}  // namespace

void Resources::mount(std::string prefix, fs::path folder) {
    mounts_.push_back({std::move(prefix), std::move(folder)});
}

std::optional<fs::path> Resources::find(std::string_view path, std::string_view extension) const {
    for (const auto& [prefix, folder] : mounts_) {
        if (!path.starts_with(prefix)) continue;
        // For "Levels/12" the prefix "Levels/" leaves "12". relative_path drops a leading slash,
        // which would otherwise make the path absolute and replace the folder.
        fs::path file = folder / fs::path(path.substr(prefix.size())).relative_path();
        if (!extension.empty() && !extension.starts_with('.')) file += '.';
        file += extension;
        if (std::error_code absent; fs::is_regular_file(file, absent)) return file;
    }
    return std::nullopt;
}

Resources Resources::standard(std::string_view levelSet) {
    const fs::path assets = QUILLON_ASSETS;
    const fs::path built = QUILLON_BUILT_ASSETS;

    Resources resources;
    resources.mount("scenes/", assets / "scenes");
    resources.mount("prefabs/", assets / "prefabs");
    for (auto& folder : subfoldersOf(assets / "prefabs")) resources.mount("prefabs/", std::move(folder));
    resources.mount("prefabs/", assets / "puzzles");
    resources.mount("art/", assets / "art");
    // Comes before "both", so a level in the chosen set hides its shared namesake.
    resources.mount("Levels/", assets / "levels" / levelSet);
    resources.mount("Levels/", assets / "levels" / "both");
    resources.mount("pack/", built / "pack");
    resources.mount("fonts/", built / "fonts");
    resources.mount("Sound/", built / "sounds");
    // The empty prefix matches every path, so it goes last as the fallback.
    resources.mount("", assets);
    return resources;
}

}  // namespace quillon
