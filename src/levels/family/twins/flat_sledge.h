#pragma once

#include <string>

#include "levels/family/mechanics/closing_scene.h"
#include "levels/family/mechanics/orientation_check.h"
#include "levels/family/mechanics/tilt.h"

namespace quillon {

/// The sledge needs the phone on end or turned right round. A mere tilt only shows that the idea is good.
inline void flatSledge(LevelController& level, std::string rightHandler) {
    using enum Orientation;
    level.use<OrientationCheck>(Postures{Portrait, LandscapeRight},
                                answerAfterScene(level, std::move(rightHandler), {.seconds = 1}));
    level.use<RightTilt>([&level] { level.cue("tilted"); });
}

}  // namespace quillon
