#pragma once

#include <utility>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// The drag of a tag that goes up its pole, but never below where it hangs.
inline Reaction priceTag(LevelController& level, Node& tag, Reaction raised) {
    auto& lift =
        level.use<DragAway>(tag, DragRule{.distance = 50, .axis = Axis::Vertical}, std::move(raised));
    return [&level, &lift, lowest = tag.position().y] {
        if (level.pointer().y >= lowest) lift.drag();
    };
}

}  // namespace quillon
