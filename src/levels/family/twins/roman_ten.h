#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/picker.h"

namespace quillon {

/// The right number carves the X at once, and the handler `delayed` answers when that is done.
inline Reaction carveTen(LevelController& level, const Picker& dial, std::string delayed) {
    constexpr float kCarvingSeconds = 0.5F;
    const Reaction answer = level.delayedAnswerOn(std::move(delayed), kCarvingSeconds, {.show = {1}});
    return [&level, &dial, answer] {
        if (!dial.shows("2")) return level.LevelWrongAns();
        level.show({2});
        answer();
    };
}

}  // namespace quillon
