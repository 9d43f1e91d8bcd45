#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// The piece belongs in the gap, where child 4 then takes its place.
inline DraggedPiece& missingSign(LevelController& level, Node& piece, Node& gap, std::string answerHandler) {
    static constexpr float kSnapUnits = 100;

    const auto takeItsPlace = [&level, &piece] { level.child(4).setPosition(piece.position()); };
    return level.use<DragAndSnap>(
        piece, gap, DragRule{.distance = kSnapUnits, .snaps = true},
        level.answerOn(std::move(answerHandler), {.show = {4}, .then = takeItsPlace}));
}

}  // namespace quillon
