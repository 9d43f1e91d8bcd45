#pragma once

#include <functional>
#include <string>
#include <utility>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// Names a drag handler that is handed the level's one piece. `ruleFor` runs at the first drag.
inline void onPieceDragged(LevelController& level, std::string handlerName,
                           std::function<DraggedPiece&(Node&)> ruleFor) {
    auto& rule = level.keep<DraggedPiece*>(nullptr);
    level.on(std::move(handlerName), [&rule, ruleFor = std::move(ruleFor)](Node& piece) {
        if (!rule) rule = &ruleFor(piece);
        rule->drag();
    });
}

}  // namespace quillon
