#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/picker.h"

namespace quillon {

/// The right number carves the X at once, and the handler `delayed` answers when that is done.
inline Reaction carveTen(LevelController& level, const Picker& dial, std::string delayed) {
    constexpr float kCarvingSeconds = 0.5F;
    level.answerOn(delayed, {.show = {1}});
    return [&level, &dial, delayed = std::move(delayed)] {
        if (!dial.shows("2")) return level.LevelWrongAns();
        level.show({2});
        level.answerAfter(kCarvingSeconds, delayed);
    };
}

}  // namespace quillon
