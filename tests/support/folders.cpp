/*
 * Finds the project's folder and gives tests a folder of their own to write in, removed again when
 * its owner goes.
 */
#include "support/folders.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>

namespace quillon::test {

namespace fs = std::filesystem;

fs::path projectFolder() {
    return QUILLON_PROJECT_FOLDER;
}

TemporaryFolder::TemporaryFolder() {
    // `mkdtemp` writes over the six X's in place, so the string must be writable.
    std::string name = fs::temp_directory_path() / "quillon-XXXXXX";
    if (mkdtemp(name.data()) == nullptr) throw std::system_error(errno, std::generic_category(), name);
    path_ = name;
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

fs::path TemporaryFolder::write(const fs::path& name, std::string_view content) const {
    fs::path file = path_ / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace quillon::test
