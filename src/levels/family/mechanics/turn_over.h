#pragma once

#include <string>

#include "levels/family/mechanics/closing_scene.h"
#include "levels/family/mechanics/orientation_check.h"

namespace quillon {

/// Answers the level a while after the phone is held that way. The cue "turned" fills the wait.
inline void answerWhenTurned(LevelController& level, Orientation posture, float seconds,
                             const std::string& handlerName) {
    level.use<OrientationCheck>(Postures{posture},
                                answerAfterScene(level, handlerName, {.seconds = seconds, .cue = "turned"}));
}

}  // namespace quillon
