#pragma once

#include <string>
#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// Each hand counts once, and shows its child 0 when it is tapped.
inline void twoHands(LevelController& level, std::string tapName, Reaction both) {
    level.on(std::move(tapName), [&tapped = level.keep(0), both = std::move(both)](Node& hand) {
        hand.interactable = false;
        hand.child(0).show();
        if (++tapped == 2) both();
    });
}

}  // namespace quillon
