#pragma once

#include <string>

#include "levels/family/level_controller.h"
#include "levels/family/mechanics/closing_scene.h"

namespace quillon {

/// Answers once the sash, child 1, is high enough while its catch is held.
inline void sashWindow(LevelController& level, const bool& catchHeld, const std::string& answerName) {
    constexpr float kOpenUnits = 200;
    // Found now: a press brings the sash to the front, which changes its index.
    const Node& sash = level.child(1);
    const Reaction catClimbsIn = answerAfterScene(level, answerName, {.seconds = 1, .cue = "opened"});
    level.eachFrame([&catchHeld, &sash, shut = sash.position().y, catClimbsIn] {
        if (catchHeld && sash.position().y > shut + kOpenUnits) catClimbsIn();
    });
}

}  // namespace quillon
