#pragma once

#include <string>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// A piece that only has to come anywhere near its target. Children 1 to 3 then give way to child 4, and
/// the answer follows. The level's fields and its drag handler begin with `prefix`.
inline void bringNear(LevelController& level, const std::string& prefix, const std::string& answerHandler,
                      float answerSeconds) {
    Node& piece = level.object(prefix + "DragStartObj");
    Node& target = level.object(prefix + "DragEndObj");
    const Reaction answer = level.delayedAnswerOn(
        answerHandler, answerSeconds, {.then = [&piece, &target] { piece.setPosition(target.position()); }});

    const auto arrived = [&level, answer] {
        level.hide({1, 2, 3});
        level.show({4});
        answer();
    };
    level.use<DragAndSnap>(piece, target, DragRule{.distance = 500}, arrived).draggedBy(prefix + "OnDrag");
    level.atSetUp([&level] { level.hud().intro().hide(); });
}

}  // namespace quillon
