#pragma once

#include "levels/family/level_controller.h"

namespace quillon {

/// The pictures that the answer card can show, by their place in its body.
enum class CardPicture { Butterfly = 3, TurnedWord = 4 };

inline void explainWith(LevelController& level, CardPicture picture) {
    level.amendExplanation([picture](Explanation& text) { text.picture = static_cast<int>(picture); });
}

/// Sets the explanation in the weight of the font that the template gives as `changeFont`.
inline void explainInChangedFont(LevelController& level) {
    const int weight = static_cast<int>(level.fields().number("changeFont", kRegularWeight));
    level.amendExplanation([weight](Explanation& text) { text.weight = weight; });
}

}  // namespace quillon
