#pragma once

#include <utility>
#include <vector>

#include "levels/family/mechanics/ordered_taps.h"

namespace quillon {

/// Six numbers, to be tapped from the smallest up.
inline OrderedTaps& numberBubbles(LevelController& level, Reaction popped) {
    return level.use<OrderedTaps>(std::vector{-25, -20, -13, 2, 8, 19}, std::move(popped));
}

/// Seven numbered balloons, to be tapped from the ground up.
inline OrderedTaps& numberedBalloons(LevelController& level, Reaction popped) {
    return level.use<OrderedTaps>(std::vector{91, 95, -1, 100, -100, 20, 0}, std::move(popped));
}

}  // namespace quillon
