#pragma once

#include <string>
#include <utility>

#include "levels/family/explanation_styles.h"
#include "levels/family/mechanics/handed_piece.h"

namespace quillon {

/// The magnet has to be taken well away from where it lies.
inline void lyingCompass(LevelController& level, std::string dragHandler, std::string answerHandler) {
    static constexpr float kFarEnoughUnits = 200;

    explainInChangedFont(level);
    const Reaction answer = level.answerOn(std::move(answerHandler));
    onPieceDragged(level, std::move(dragHandler), [&level, answer](Node& magnet) -> DraggedPiece& {
        return level.use<DragAway>(magnet, DragRule{.distance = kFarEnoughUnits}, answer);
    });
}

}  // namespace quillon
