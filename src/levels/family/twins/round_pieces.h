#pragma once

#include <string>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// A red and a yellow piece, either of which answers on its target. The last two children show the result;
/// all the others but the first go. The level's fields and its drag handler begin with `prefix`.
inline void dragRedOrYellow(LevelController& level, const std::string& prefix, std::string answerHandler) {
    const auto clearStage = [&level] {
        for (int index = 1; index < level.node().childCount() - 2; ++index) level.child(index).hide();
    };
    const Reaction answer = level.answerOn(std::move(answerHandler), {.then = clearStage});

    const auto piece = [&](const std::string& colour, int resultChild) -> DraggedPiece& {
        const std::string field = prefix + "Drag" + colour;
        return level.use<DragAndSnap>(level.object(field + "StartObj"), level.object(field + "EndObj"),
                                      DragRule{.distance = 100}, [&level, answer, resultChild] {
                                          level.show({resultChild});
                                          answer();
                                      });
    };
    level.on(prefix + "OnDrag", [&red = piece("Red", 11), &yellow = piece("Yellow", 10)](Node& dragged) {
        if (dragged.name == "Red Round") red.drag();
        if (dragged.name == "Yellow Round") yellow.drag();
    });
}

}  // namespace quillon
