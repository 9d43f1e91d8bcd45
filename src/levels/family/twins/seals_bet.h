#pragma once

#include <string>

#include "levels/family/mechanics/closing_scene.h"
#include "levels/family/mechanics/orientation_check.h"

namespace quillon {

/// The ball falls in every posture but the two in which the game is usually played.
inline void sealsBet(LevelController& level, std::string rightHandler) {
    level.use<OrientationCheck>(unusualPostures(), answerAfterScene(level, std::move(rightHandler),
                                                                    {.seconds = 1, .cue = "BallFallRight"}));
}

}  // namespace quillon
