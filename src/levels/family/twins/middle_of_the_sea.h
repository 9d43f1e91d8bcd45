/*
 * Sets up a question whose answer is a letter pulled out of its own text; the gap in "s a" is that
 * letter's place.
 */
#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/pull_letter.h"

namespace quillon {

inline PullLetter& middleOfTheSea(LevelController& level, Node& letter, std::string answerHandler) {
    return level.use<PullLetter>(letter, "Quickly find what you see in the middle of the s a?",
                                 level.answerOn(std::move(answerHandler), {.show = {2}}));
}

}  // namespace quillon
