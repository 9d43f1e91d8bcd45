#pragma once

#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// The answer of the last level of both series. It is silent, and the countdown runs on.
inline Reaction poppedCork(LevelController& level, Reaction then = {}) {
    return [&level, then = std::move(then), opened = level.picture("openChamp")] {
        level.child(1).setPicture(opened);
        level.rightAnswer({.sound = sound::kNone, .stopsCountdown = false, .then = then});
    };
}

}  // namespace quillon
