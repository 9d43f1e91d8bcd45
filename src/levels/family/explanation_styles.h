#pragma once

#include "levels/family/level_controller.h"

namespace quillon {

/// The pictures that the answer card can show, by their place in its body. Those that share a place are
/// told apart by a cue.
struct CardPicture {
    int child;
    std::string_view cue{};
};

inline constexpr CardPicture kButterflyPicture{3};
inline constexpr CardPicture kTurnedWordPicture{4, "turned-word"};
inline constexpr CardPicture kRiverPicture{4, "river"};

inline void explainWith(LevelController& level, CardPicture picture) {
    if (!picture.cue.empty()) level.hud().RightAnsRef->cue(picture.cue);
    level.amendExplanation([picture](Explanation& text) { text.picture = picture.child; });
}

/// Sets the explanation in the weight of the font that the template gives as `changeFont`.
inline void explainInChangedFont(LevelController& level) {
    const int weight = static_cast<int>(level.fields().number("changeFont", kRegularWeight));
    level.amendExplanation([weight](Explanation& text) { text.weight = weight; });
}

}  // namespace quillon
