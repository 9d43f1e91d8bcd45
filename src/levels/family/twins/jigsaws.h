/*
 * Builds three drag puzzles on Jigsaw by looping over short labels and joining each to the names
 * of a drag handler, a piece and its end position.
 */
#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/jigsaw.h"

namespace quillon {

// The two series name the handlers and fields of these puzzles alike, but for the `prefix` ("Level60").

inline void spellTon(LevelController& level, const std::string& prefix, Reaction spelt) {
    // With the prefix "Level60", the piece T gets the handler "Level60OnDragT" and the objects
    // "Level60TdragObj" and "Level60TdragObjend".
    auto& word = level.use<Jigsaw>(DragRule{.distance = 100}, std::move(spelt));
    for (const std::string letter : {"T", "O", "N"}) {
        word.piece(prefix + "OnDrag" + letter, prefix + letter + "dragObj", prefix + letter + "dragObjend");
    }
}

inline void spellThreeCows(LevelController& level, const std::string& prefix, Reaction spelt) {
    auto& words = level.use<Jigsaw>(DragRule{.distance = 50}, std::move(spelt));
    // The two letters e need labels of their own, because each label names one piece and one end
    // position. The label comes last here, as in "Level60DragObje1".
    for (const std::string letter : {"t", "h", "r", "e1", "e2", "c", "o", "w", "s"}) {
        words.piece(prefix + "Drag" + letter, prefix + "DragObj" + letter, prefix + "EndPos" + letter);
    }
}

inline void nestThreeBoxes(LevelController& level) {
    auto& load =
        level.use<Jigsaw>(DragRule{.distance = 50, .returns = false}, level.answerOn("Level69RightAns"));
    // These names are fixed to Level69, so a level that uses this function must define them
    // exactly so.
    for (const std::string box : {"1", "2", "3"}) {
        load.piece("Level69OnDrag" + box, "Level69dragBox" + box, "Level69dragBoxend" + box);
    }
}

}  // namespace quillon
