/*
 * A stroke that meets the rope first swaps its picture, starts the timed answer and moves a child
 * down a little at every step.
 */
#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/closing_scene.h"
#include "levels/family/mechanics/strokes.h"

namespace quillon {

/// One stroke through "Rope" cuts the rope on child 4, and child 1 sinks until the answer comes.
inline void anchorRope(LevelController& level, std::string rightHandler, Answer answer = {}) {
    constexpr float kSinkingSeconds = 0.5F;
    static constexpr Vec2 kSinkingPerStep{0, -2};

    const Reaction sinking =
        answerAfterScene(level, std::move(rightHandler), {.seconds = kSinkingSeconds}, std::move(answer));
    // The cut picture is looked up now, so an empty list fails at set-up and not in the middle of
    // a stroke.
    level.use<Strokes>(
        [&level, sinking, cutRope = level.fields().pictures("Rops").at(0)](const Stroke& stroke) {
            if (!stroke.firstHits("Rope")) return;
            level.child(4).setPicture(cutRope);
            sinking();
            level.every(0, kStepSeconds, [&level] {
                // Nothing here cancels the repeat; this test is what ends the sinking.
                if (!level.answered())
                    level.child(1).setPosition(level.child(1).position() + kSinkingPerStep);
            });
        });
}

}  // namespace quillon
