#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/orientation_check.h"
#include "levels/family/mechanics/tilt.h"

namespace quillon {

/// Any posture but the two in which the game is played tips the eggs off their shelf.
/// A mere tilt only rocks them.
inline void rollingEggs(LevelController& level, const std::string& answerHandler, Answer answer) {
    answer.sound = sound::kBreakingTheEggs;
    auto& turned = level.keep(false);
    level.on(answerHandler, [&level, &turned, answer = std::move(answer)] {
        if (turned) level.rightAnswer(answer);
    });
    level.use<OrientationCheck>(unusualPostures(), [&level, &turned, answerHandler] {
        turned = true;
        level.call(answerHandler);
    });
    level.use<RightTilt>([&level] { level.cue("tilted"); });
}

}  // namespace quillon
