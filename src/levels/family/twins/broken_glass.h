#pragma once

#include "levels/family/level_controller.h"

namespace quillon {

/// The answer of the first level of both series, whose countdown has not started yet.
inline Reaction brokenGlass(LevelController& level, std::string_view sound) {
    return [&level, sound, broken = level.picture("breakGlassRef")] {
        level.child(0).setPicture(broken);
        level.rightAnswer({.sound = sound, .stopsCountdown = false});
    };
}

}  // namespace quillon
