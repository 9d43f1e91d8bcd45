#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace quillon {

/// Makes the folder if there is none, and closes it to everybody but its owner. One that is not ours to
/// close, because it is somebody else's or shared like the system's temporary folder, stays as it is.
void makePrivateFolder(const std::filesystem::path& folder);

/// Replaces the file in one go by one that only its owner can read. False if it could not be written.
bool writePrivateFile(const std::filesystem::path& file, std::string_view bytes);

/// Nothing if it is absent or cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

}  // namespace quillon
