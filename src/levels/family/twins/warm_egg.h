/*
 * Sets up a long press of two seconds that leads to `hatched`, and returns it.
 */
#pragma once

#include <utility>

#include "levels/family/mechanics/long_press.h"

namespace quillon {

inline LongPress& warmEgg(LevelController& level, Reaction hatched) {
    constexpr float kHatchingSeconds = 2;
    return level.use<LongPress>(kHatchingSeconds, std::move(hatched));
}

}  // namespace quillon
