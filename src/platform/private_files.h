#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// Makes the folder if there is none, and closes it to everybody but its owner. One that is not ours to
/// close, because it is somebody else's or shared like the system's temporary folder, stays as it is.
void makePrivateFolder(const std::filesystem::path& folder);

/// Replaces the file in one go by one that only its owner can read. False if it could not be written.
bool writePrivateFile(const std::filesystem::path& file, std::string_view bytes);

/// Whether anything lies under that name: a link counts, wherever it leads.
bool entryExists(const std::filesystem::path& entry);

/// Renames an entry of the folder (a file, a folder, a link) and its companions, the entries named after it
/// with one of the suffixes, to the first "<name>.damaged-N" under which nothing lies, and never over
/// anything. Where it went, or nothing if it could not be moved.
std::optional<std::filesystem::path> setAside(const std::filesystem::path& entry,
                                              std::initializer_list<std::string_view> companions = {});

/// Nothing if it is absent or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

}  // namespace quillon
