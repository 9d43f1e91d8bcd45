/*
 * Sets up a puzzle in which four circles are dragged to their own places, and answers 0.1 seconds
 * after the fourth has snapped in. Each circle has a drag handler and a snap callback, and the
 * callbacks share one list of circles and one count, both kept by the level because they are used
 * long after this function has returned.
 */
#pragma once

#include <string>
#include <vector>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// Four circles, each with a place of its own. Their drag handlers are `dragPrefix` and a number from 1.
inline void fourWheels(LevelController& level, const std::string& dragPrefix, const std::string& answerName) {
    constexpr int kWheels = 4;
    constexpr int kLoosensTheOthers = 3;
    constexpr float kAnswerSeconds = 0.1F;
    const Reaction answer = level.delayedAnswerOn(answerName, kAnswerSeconds, {.show = {5}});
    auto& wheels = level.keep(std::vector<Node*>{});
    int& fitted = level.keep(0);

    for (int number = 1; number <= kWheels; ++number) {
        const std::string digit = std::to_string(number);
        Node& wheel = *wheels.emplace_back(&level.object("DragCircle" + digit));
        level.on(dragPrefix + digit, [&level, &wheel] { moveToPointer(level, wheel); });

        const DragRule rule{.distance = 40, .snaps = true, .returns = false};
        // The number and the answer are copied, since both are locals that are gone when a circle
        // lands.
        level.use<DragAndSnap>(wheel, level.object("DragCircle" + digit + "End"), rule, [&, number, answer] {
            if (number == kLoosensTheOthers) {
                for (Node* other : wheels) other->touchable = true;
            }
            // Must follow the loop above, which has just made circle 3 itself touchable again.
            wheel.touchable = false;
            if (++fitted == kWheels) answer();
        });
    }
}

}  // namespace quillon
