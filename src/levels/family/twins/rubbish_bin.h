#pragma once

#include <functional>
#include <utility>

#include "levels/family/level_controller.h"
#include "levels/family/mechanics/drag.h"

namespace quillon {

/// The drag handler of six pieces of rubbish, each of which is gone as soon as it comes near the bin.
inline std::function<void(Node&)> rubbishDrag(LevelController& level, Node& bin, Reaction allGone) {
    constexpr float kReachUnits = 100;
    constexpr int kPieces = 6;

    return [&level, mouth = bin.position(), allGone = std::move(allGone), binned = 0](Node& piece) mutable {
        moveToPointer(level, piece);
        if (glm::distance(piece.position(), mouth) >= kReachUnits) return;
        piece.destroy();
        level.cue("binned");
        if (++binned == kPieces) allGone();
    };
}

}  // namespace quillon
