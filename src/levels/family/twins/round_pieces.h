#pragma once

#include <string>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// A red and a yellow piece, either of which answers on its target. The last two children show the result;
/// all the others but the first go. The level's fields and its drag handler begin with `prefix`.
inline void dragRedOrYellow(LevelController& level, const std::string& prefix, std::string answerHandler) {
    static constexpr int kYellowResultChild = 10;
    static constexpr int kRedResultChild = 11;
    const auto clearStage = [&level] {
        for (int index = 1; index < level.node().childCount() - 2; ++index) level.child(index).hide();
    };
    const Reaction answer = level.answerOn(std::move(answerHandler), {.then = clearStage});

    // Only the piece dragged last is judged, as with one finger, and picks the result; the pieces may be each
    // other's targets.
    int& resultChild = level.keep(0);
    const auto landed = [&level, &resultChild, answer] {
        level.show({resultChild});
        answer();
    };
    const auto piece = [&](const std::string& colour) -> DraggedPiece& {
        const std::string field = prefix + "Drag" + colour;
        return level.use<DragAndSnap>(level.object(field + "StartObj"), level.object(field + "EndObj"),
                                      DragRule{.distance = 100}, landed);
    };
    level.on(prefix + "OnDrag",
             [&red = piece("Red"), &yellow = piece("Yellow"), &resultChild](Node& dragged) {
                 const bool isRed = dragged.name == "Red Round";
                 if (!isRed && dragged.name != "Yellow Round") return;
                 resultChild = isRed ? kRedResultChild : kYellowResultChild;
                 (isRed ? red : yellow).drag();
                 (isRed ? yellow : red).standAside();
             });
}

}  // namespace quillon
