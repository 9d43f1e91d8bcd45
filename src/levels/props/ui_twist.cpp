/*
 * Sets up a check that runs each frame but judges only once the fingers are lifted: a rotation in
 * the window answers, and otherwise a twist made since the last judgement counts as wrong.
 */
#include "levels/props/ui_twist.h"

#include <glm/common.hpp>
#include <utility>

#include "levels/family/level_controller.h"
#include "levels/family/mechanics/turn_counter.h"

namespace quillon {

void judgeQuarterTurn(LevelController& level, std::string answerHandler) {
    static constexpr float kLeastDegrees = 260;
    static constexpr float kMostDegrees = 280;
    auto& twist = level.child(1).get<UITwist>();
    const Reaction answer =
        level.answerOn(std::move(answerHandler), {.then = [&twist] { twist.setEnabled(false); }});

    level.eachFrame([&level, &twist, answer] {
        if (!level.touches().released()) return;
        // glm::mod gives a result from 0 up to the full turn, so a rotation of -90 reads as 270
        // and lies between 260 and 280.
        const float degrees = glm::mod(twist.node().rotation, kFullTurnDegrees);
        if (degrees > kLeastDegrees && degrees < kMostDegrees) {
            answer();
        } else if (std::exchange(twist.isPickImage, false)) {
            level.LevelWrongAns();
        }
    });
}

}  // namespace quillon
