/*
 * Creates folders and files that only their owner can use, and moves damaged entries out of the
 * way without overwriting. Writing goes through a draft beside the target, which a rename then
 * puts in place.
 */
#include "platform/private_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quillon {
namespace {

namespace fs = std::filesystem;

void makeMissingFolders(const fs::path& folder) {
    // An empty path ends the recursion when a relative path runs out of parents.
    if (std::error_code unreachable; folder.empty() || fs::exists(folder, unreachable)) return;
    makeMissingFolders(folder.parent_path());
    mkdir(folder.c_str(), S_IRWXU);
}

fs::path withSuffix(fs::path entry, std::string_view suffix) {
    return entry += suffix;
}

bool renameOnto(const fs::path& from, const fs::path& to) {
    // The kernel checks and renames in one step, so nothing can take the name in between.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    // A file system that cannot promise it: the name was free a moment ago.
    return errno == EINVAL && std::rename(from.c_str(), to.c_str()) == 0;
}

}  // namespace

bool entryExists(const fs::path& entry) {
    std::error_code unreachable;
    // symlink_status does not follow links, so a dangling one still counts.
    return fs::exists(fs::symlink_status(entry, unreachable));
}

std::optional<fs::path> setAside(const fs::path& entry, std::initializer_list<std::string_view> companions) {
    for (int number = 1;; ++number) {
        const fs::path aside = withSuffix(entry, ".damaged-" + std::to_string(number));
        const auto taken = [&](std::string_view suffix) { return entryExists(withSuffix(aside, suffix)); };
        // A number is used only if it is free for the entry and all its companions, which keeps
        // their names matching.
        if (taken("") || std::ranges::any_of(companions, taken)) continue;
        for (const std::string_view suffix : companions) {
            const fs::path companion = withSuffix(entry, suffix);
            // A companion that does not exist also fails to rename, and that is no error.
            if (!renameOnto(companion, withSuffix(aside, suffix)) && entryExists(companion))
                return std::nullopt;
        }
        if (!renameOnto(entry, aside)) return std::nullopt;
        return aside;
    }
}

void makePrivateFolder(const fs::path& folder) {
    makeMissingFolders(folder);
    struct stat found {};
    if (stat(folder.c_str(), &found) != 0 || !S_ISDIR(found.st_mode)) return;
    // The sticky bit marks a folder that several users share, such as /tmp.
    const bool shared = (found.st_mode & S_ISVTX) != 0;
    if (found.st_uid == geteuid() && !shared) chmod(folder.c_str(), found.st_mode & S_IRWXU);
}

bool writePrivateFile(const fs::path& file, std::string_view bytes) {
    makeMissingFolders(file.parent_path());
    // The same folder means the same file system, which rename needs; mkstemp opens the draft for
    // its owner alone.
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
    // A short write counts as failure, and the data is flushed before the rename gives it the real
    // name.
    const bool complete =
        write(descriptor, bytes.data(), bytes.size()) == std::ssize(bytes) && fdatasync(descriptor) == 0;
    close(descriptor);
    if (complete && std::rename(draft.c_str(), file.c_str()) == 0) return true;
    unlink(draft.c_str());
    return false;
}

std::optional<std::string> readFile(const fs::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

}  // namespace quillon
