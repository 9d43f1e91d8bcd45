#pragma once

namespace quillon {

/// Lasts for a run: once the player has come back from a level, the menu shows without its splash.
struct MenuReturn {
    bool isMenu = false;
};

}  // namespace quillon
