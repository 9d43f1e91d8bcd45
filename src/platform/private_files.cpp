#include "platform/private_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace quillon {
namespace {

namespace fs = std::filesystem;

void makeMissingFolders(const fs::path& folder) {
    if (std::error_code unreachable; folder.empty() || fs::exists(folder, unreachable)) return;
    makeMissingFolders(folder.parent_path());
    mkdir(folder.c_str(), S_IRWXU);
}

}  // namespace

void makePrivateFolder(const fs::path& folder) {
    makeMissingFolders(folder);
    struct stat found {};
    if (stat(folder.c_str(), &found) != 0 || !S_ISDIR(found.st_mode)) return;
    const bool shared = (found.st_mode & S_ISVTX) != 0;
    if (found.st_uid == geteuid() && !shared) chmod(folder.c_str(), found.st_mode & S_IRWXU);
}

bool writePrivateFile(const fs::path& file, std::string_view bytes) {
    makeMissingFolders(file.parent_path());
    std::string draft = file.string() + ".XXXXXX";
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0) return false;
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
