#pragma once

#include <string>

#include "levels/family/level_controller.h"

namespace quillon {

/// Answers once the sash, child 1, is high enough while its catch is held.
inline void sashWindow(LevelController& level, const bool& catchHeld, const std::string& answerName) {
    constexpr float kOpenUnits = 200;
    constexpr float kClimbInSeconds = 1;
    // Found now: a press brings the sash to the front, which changes its index.
    const Node& sash = level.child(1);
    level.answerOn(answerName);
    level.eachFrame([&level, &catchHeld, &sash, shut = sash.position().y, answerName] {
        if (!catchHeld || sash.position().y <= shut + kOpenUnits) return;
        level.cue("opened");
        level.answerAfter(kClimbInSeconds, answerName);
    });
}

}  // namespace quillon
