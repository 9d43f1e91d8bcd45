/*
 * Sets up a question with one letter pulled from its text, leaving the caller to supply what
 * follows.
 */
#pragma once

#include <utility>

#include "levels/family/mechanics/pull_letter.h"

namespace quillon {

inline PullLetter& parliament(LevelController& level, Node& letter, Reaction pulledOut) {
    return level.use<PullLetter>(letter, "Who is silent in the Parli ment?", std::move(pulledOut));
}

}  // namespace quillon
