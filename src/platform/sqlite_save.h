#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/store.h"

namespace quillon {

struct OpenedSave {
    std::unique_ptr<SaveFile> file;
    std::string notice;  ///< For the player; empty unless the save found was of no use as it stood.
};

/// Opens `<levelSet>.sqlite`, in a folder that it makes private first. A save that is damaged, or is no
/// file, is moved aside; one that reads but takes no writes is moved aside and copied. Where nothing can be
/// written, the file reads what it can, and its writes fail until they can be made.
/// Throws std::runtime_error if another copy of the game has this save open.
OpenedSave openSave(const std::filesystem::path& dataFolder, std::string_view levelSet);

/// $XDG_DATA_HOME/quillon, or else ~/.local/share/quillon.
std::filesystem::path defaultDataFolder();

}  // namespace quillon
