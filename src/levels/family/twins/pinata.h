/*
 * Counts strokes across a rope, swaps its picture at each cut, and answers half a second after the
 * third.
 */
#pragma once

#include <string>

#include "levels/family/mechanics/strokes.h"

namespace quillon {

/// A rope of three strands, of which every stroke across it cuts one.
inline void pinata(LevelController& level, const std::string& answerHandler) {
    static constexpr int kStrands = 3;
    static constexpr float kAnswerDelaySeconds = 0.5F;

    const Reaction answer =
        level.delayedAnswerOn(answerHandler, kAnswerDelaySeconds, {.hide = {1, 3, 4}, .sound = sound::kNone});
    auto& cuts = level.keep(0);
    level.use<Strokes>(
        [&level, &cuts, answer, ropes = level.fields().pictures("Rops")](const Stroke& stroke) {
            if (!stroke.firstHits("Roap")) return;
            // The count goes up first, so the cuts use pictures 1, 2 and 3 and never picture 0;
            // "Rops" therefore needs at least four entries.
            level.child(1).setPicture(ropes.at(++cuts));
            level.cue(cuts < kStrands ? "cut" : "severed");
            if (cuts == kStrands) answer();
        });
}

}  // namespace quillon
