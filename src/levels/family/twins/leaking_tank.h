#pragma once

#include <string>

#include "levels/family/mechanics/holds.h"

namespace quillon {

/// Holes that must be stopped all at once. The caller adds them as buttons.
inline Holds& leakingTank(LevelController& level, const std::string& answerHandler) {
    static constexpr float kAnswerDelaySeconds = 0.2F;

    level.answerOn(answerHandler);
    return level.use<Holds>(Holds::LettingGo::IsWrong, [&level, answerHandler] {
        level.show({1, 2});
        level.answerAfter(kAnswerDelaySeconds, answerHandler);
    });
}

}  // namespace quillon
