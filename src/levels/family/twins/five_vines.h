#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/widgets/animation.h"
#include "levels/family/mechanics/strokes.h"

namespace quillon {

/// One stroke from left to right must cut five vines, which are all the children but the first.
inline void cutFiveVines(LevelController& level, const std::string& answerHandler) {
    constexpr std::size_t kVines = 5;
    constexpr float kFallSeconds = 1;
    const Reaction answer = level.delayedAnswerOn(answerHandler, kFallSeconds);
    level.use<Strokes>([&level, answer, cut = level.fields().pictures("Rops")](const Stroke& stroke) {
        if (stroke.hits.empty()) return;
        // A stroke reaches only as far as it has come to the right, so a slanted one falls a little short.
        const Vec2 way = stroke.to - stroke.from;
        const Vec2 end = stroke.from + glm::normalize(way) * way.x;
        if (way.x <= 0 || castRay(level.node(), stroke.from, end).size() != kVines)
            return level.cue("missed");

        for (int index = 1; index < level.node().childCount(); ++index) {
            level.child(index).setPicture(cut.at(index - 1));
            level.child(index).get<Animation>().setEnabled(true);
        }
        level.cue("cut");
        answer();
    });
}

}  // namespace quillon
