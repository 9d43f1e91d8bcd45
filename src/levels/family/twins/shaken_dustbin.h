#pragma once

#include <string>

#include "engine/widgets/animation.h"
#include "levels/family/level_controller.h"
#include "levels/family/mechanics/shake.h"

namespace quillon {

/// A shake opens the dustbin, which is child 1, and every later child flies out of it.
inline void useDustbinToShake(LevelController& level, ShakeRule rule, const std::string& answerHandler) {
    constexpr int kDustbinChild = 1;
    constexpr float kFlightSeconds = 0.5F;

    const Reaction answer = level.delayedAnswerOn(answerHandler, kFlightSeconds);
    level.use<ShakeDetector>(rule, [&level, answer, opened = level.picture("dustbinImage")] {
        level.child(kDustbinChild).setPicture(opened);
        for (int index = kDustbinChild + 1; index < level.node().childCount(); ++index) {
            level.child(index).show();
            level.child(index).get<Animation>().setEnabled(true);
        }
        answer();
    });
}

}  // namespace quillon
