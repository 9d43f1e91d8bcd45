#pragma once

#include <string>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// The mouse slides along the desk until the elephant, child 1, sees it and bolts.
inline DraggedPiece& scaredElephant(LevelController& level, Node& mouse, Node& target,
                                    const std::string& answerName) {
    constexpr float kBoltSeconds = 1.2F;
    level.answerOn(answerName);
    const DragRule rule{.distance = 120, .axis = Axis::Horizontal, .snaps = true};
    return level.use<DragAndSnap>(mouse, target, rule, [&level, answerName] {
        level.child(1).cue("ElephantMove");
        level.answerAfter(kBoltSeconds, answerName);
    });
}

}  // namespace quillon
