#pragma once

#include <string>

#include "levels/family/mechanics/orientation_check.h"

namespace quillon {

/// Answers the level a while after the phone is held that way. The cue "turned" fills the wait.
inline void answerWhenTurned(LevelController& level, Orientation posture, float seconds,
                             const std::string& handlerName) {
    level.answerOn(handlerName);
    level.use<OrientationCheck>(Postures{{posture}}, [&level, seconds, handlerName] {
        level.cue("turned");
        level.answerAfter(seconds, handlerName);
    });
}

}  // namespace quillon
