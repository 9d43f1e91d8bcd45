#pragma once

#include <string>

#include "levels/family/mechanics/closing_scene.h"
#include "levels/family/mechanics/drag.h"

namespace quillon {

/// The mirror stays wherever it is let go. Within `reach` of the hook, it sends the shark away.
inline DraggedPiece& scaredShark(LevelController& level, Node& mirror, Node& hook, float reach,
                                 std::string rightHandler) {
    const ClosingScene flight{.seconds = 2, .cue = "SharkMove", .locksCanvas = true};
    return level.use<DragAndSnap>(mirror, hook, DragRule{.distance = reach, .snaps = true, .returns = false},
                                  answerAfterScene(level, std::move(rightHandler), flight));
}

}  // namespace quillon
