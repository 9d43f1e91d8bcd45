#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/shake.h"

namespace quillon {

/// The first two thumps on the bottle do nothing, and the third answers.
inline void thumpKetchup(LevelController& level, std::string handlerName) {
    constexpr int kThumpsWanted = 3;
    level.on(std::move(handlerName), [&level, &thumps = level.keep(0)] {
        if (++thumps == kThumpsWanted) level.rightAnswer({.show = {3}});
    });
    // Shaken, the bottle only says why not.
    level.use<ShakeDetector>(kFirstSeriesShake, [&level] { level.cue("shaken"); });
}

}  // namespace quillon
