#pragma once

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// The drag of the sign that hides the answer. Once it has moved, a tap on it, child 2, is no mistake.
inline Reaction slidingSign(LevelController& level, Node& sign) {
    return [&level, &sign] {
        level.child(2).interactable = false;
        moveToPointer(level, sign, Axis::Horizontal);
    };
}

}  // namespace quillon
