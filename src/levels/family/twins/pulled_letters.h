/*
 * Sets up questions in which the player drags a piece out of the text itself. Each passes
 * PullLetter the text with a gap where the piece lies, so the wording and its spaces must match
 * the template. Most return the PullLetter for the caller to wire up; the donkey puzzle wires its
 * own drag.
 */
#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/pull_letter.h"

namespace quillon {

// The puzzles whose answer is a part of their own question.

inline PullLetter& honeyLetter(LevelController& level, Node& letter) {
    return level.use<PullLetter>(letter, "which alpha et letter makes Honey?");
}

inline PullLetter& londonInFrance(LevelController& level, Node& letter) {
    return level.use<PullLetter>(letter, "which part of London is in Fra ce?");
}

inline PullLetter& thousandPresses(LevelController& level, Node& digit) {
    // Of the two spaces before 000, one parts the words and the other is the digit's place.
    return level.use<PullLetter>(digit, "Press the button  000 times.");
}

inline PullLetter& parliament(LevelController& level, Node& letter, Reaction pulledOut) {
    return level.use<PullLetter>(letter, "Who is silent in the Parli ment?", std::move(pulledOut));
}

inline PullLetter& middleOfTheSea(LevelController& level, Node& letter, std::string answerHandler) {
    return level.use<PullLetter>(letter, "Quickly find what you see in the middle of the s a?",
                                 level.answerOn(std::move(answerHandler), {.show = {2}}));
}

/// The key comes out of the word, not off the animal. Child 2 appears where the letters are dropped.
inline void pullKeyFromDonkey(LevelController& level, Node& letters, std::string dragHandler,
                              std::string answerHandler) {
    // The position is read when the answer runs; read here, it would be where the letters started.
    const auto placeKey = [&level, &letters] { level.child(2).setPosition(letters.position()); };
    const Reaction answer = level.answerOn(std::move(answerHandler), {.show = {2}, .then = placeKey});
    // Three spaces stand before the full stop because three letters leave together.
    level.use<PullLetter>(letters, "Remove the Key from Don   .", answer).draggedBy(std::move(dragHandler));
    // The handler name is fixed, so the template's drag on the animal's key must be called
    // "KeyDrag".
    level.on("KeyDrag", [&level] { level.LevelWrongAns(); });
}

}  // namespace quillon
