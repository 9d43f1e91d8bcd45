#pragma once

#include <string>

#include "levels/family/mechanics/closing_scene.h"
#include "levels/family/mechanics/drag.h"

namespace quillon {

/// The mouse slides along the desk until the elephant, child 1, sees it and bolts.
inline DraggedPiece& scaredElephant(LevelController& level, Node& mouse, Node& target,
                                    const std::string& answerName) {
    const DragRule rule{.distance = 120, .axis = Axis::Horizontal, .snaps = true};
    const ClosingScene bolt{.seconds = 1.2F, .cue = "ElephantMove"};
    return level.use<DragAndSnap>(mouse, target, rule, answerAfterScene(level, answerName, bolt));
}

}  // namespace quillon
