#pragma once

#include <string>

#include "levels/family/mechanics/pull_letter.h"

namespace quillon {

/// The key comes out of the word, not off the animal. Child 2 appears where the letters are dropped.
inline void pullKeyFromDonkey(LevelController& level, Node& letters, std::string dragHandler,
                              std::string answerHandler) {
    const auto placeKey = [&level, &letters] { level.child(2).setPosition(letters.position()); };
    const Reaction answer = level.answerOn(std::move(answerHandler), {.show = {2}, .then = placeKey});
    level.use<PullLetter>(letters, "Remove the Key from Don   .", answer).draggedBy(std::move(dragHandler));
    level.on("KeyDrag", [&level] { level.LevelWrongAns(); });
}

}  // namespace quillon
