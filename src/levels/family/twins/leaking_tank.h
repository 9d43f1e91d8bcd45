#pragma once

#include <string>

#include "levels/family/mechanics/holds.h"

namespace quillon {

/// Holes that must be stopped all at once. The caller adds them as buttons.
inline Holds& leakingTank(LevelController& level, const std::string& answerHandler) {
    static constexpr float kAnswerDelaySeconds = 0.2F;

    const Reaction answer = level.delayedAnswerOn(answerHandler, kAnswerDelaySeconds);
    return level.use<Holds>(Holds::LettingGo::IsWrong, [&level, answer] {
        level.show({1, 2});
        answer();
    });
}

}  // namespace quillon
