#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/handed_piece.h"

namespace quillon {

/// The Moon has to be brought near the target. It stays wherever it is dropped.
inline void lowTide(LevelController& level, Node& target, std::string dragHandler,
                    std::string answerHandler) {
    static constexpr float kPullUnits = 220;

    const Reaction answer = level.answerOn(std::move(answerHandler), {.show = {2}});
    onPieceDragged(level, std::move(dragHandler), [&level, &target, answer](Node& moon) -> DraggedPiece& {
        return level.use<DragAndSnap>(moon, target, DragRule{.distance = kPullUnits, .returns = false},
                                      answer);
    });
}

}  // namespace quillon
