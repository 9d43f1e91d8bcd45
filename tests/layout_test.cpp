/*
 * Reads the include lines of the files under src and checks them against a list of layers, where a
 * smaller index means a higher layer. The pairs of file and header are gathered first, because the
 * check for mutual includes needs the whole set.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>

#include "engine/parsing.h"
#include "platform/private_files.h"
#include "support/folders.h"

namespace quillon::test {
namespace {

/// From the top down.
constexpr std::array<std::string_view, 11> kLayers{
    "main.cpp",       "app/",      "levels/series_a/", "levels/series_b/", "levels/probes/", "levels/props/",
    "levels/family/", "services/", "shell/",           "engine/",          "platform/"};
constexpr std::array<std::string_view, 4> kPlatformOnly{"SDL", "sqlite3", "curl/", "httplib"};

// Gives the index of the first layer whose name begins the path. A path that matches none gets 11,
// the size of the list, so standard headers rank below every layer and may be included from
// anywhere.
std::ptrdiff_t depthOf(std::string_view path) {
    return std::ranges::find_if(kLayers, [path](auto layer) { return path.starts_with(layer); }) -
           kLayers.begin();
}

TEST(Layout, IncludesPointDownAndLibrariesStayInThePlatform) {
    const auto sources = projectFolder() / "src";
    std::set<std::pair<std::string, std::string>> includes;
    for (const auto& file : std::filesystem::recursive_directory_iterator(sources)) {
        if (!file.is_regular_file()) continue;
        for (const std::string& line : split(readFile(file).value(), '\n')) {
            // Ten characters, whether the name opens with a quote or an angle bracket; the name
            // then runs to the closing mark.
            constexpr std::size_t kBeforeName = std::string_view("#include <").size();
            if (!line.starts_with("#include ")) continue;
            includes.emplace(file.path().lexically_relative(sources),
                             line.substr(kBeforeName, line.find_first_of("\">", kBeforeName) - kBeforeName));
        }
    }

    // Without this, a wrong folder would leave the loop with nothing to check and the test would
    // pass.
    ASSERT_FALSE(includes.empty());
    for (const auto& [file, header] : includes) {
        EXPECT_LE(depthOf(file), depthOf(header)) << file << " includes " << header;
        // Needed besides the depth check, which lets two files of the same layer include each
        // other.
        EXPECT_FALSE(includes.contains({header, file})) << file << " and " << header << " include each other";
        for (const std::string_view library : kPlatformOnly) {
            EXPECT_TRUE(file.starts_with("platform/") || !header.starts_with(library))
                << file << " includes " << header;
        }
    }
}

}  // namespace
}  // namespace quillon::test
