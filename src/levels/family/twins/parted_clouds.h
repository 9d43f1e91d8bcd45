/*
 * Clears the rain and answers a second later, once two clouds are both held and far enough apart.
 */
#pragma once

#include <string>

#include "levels/family/level_controller.h"
#include "levels/family/mechanics/holds.h"

namespace quillon {

/// Two clouds must be held apart at the same time. The template moves them.
inline void useCloudsToPart(LevelController& level, Node& one, Node& two, const std::string& answerHandler) {
    constexpr float kApartUnits = 300;
    constexpr float kClearingSeconds = 1;
    constexpr int kRainChild = 3;

    const Reaction answer = level.delayedAnswerOn(answerHandler, kClearingSeconds);
    const auto bothHeld = [&level, &one, &two, answer] {
        // Exactly 300 units is still too close. Returning without a penalty lets the player go on
        // pulling.
        if (distance(one, two) <= kApartUnits) return;
        level.hide({kRainChild});
        level.cue("parted");
        answer();
    };
    // Letting go of a cloud costs nothing here, unlike the holes of leakingTank.
    level.use<Holds>(Holds::LettingGo::IsFree, bothHeld)
        .button("OnCloudOneDown", "OnCloudOneUp")
        .button("OnCloudTwoDown", "OnCloudTwoUp");
}

}  // namespace quillon
