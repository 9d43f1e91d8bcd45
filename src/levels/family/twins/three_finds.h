#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/closing_scene.h"

namespace quillon {

/// Three things to press in any order, each of which shows a mark of its own.
inline void threeFinds(LevelController& level, std::string pressHandler, std::string rightHandler) {
    constexpr int kFinds = 3;
    int& found = level.keep(0);
    // Not at once, or the third press would also be the one that leaves the level.
    const Reaction done = answerAfterScene(level, std::move(rightHandler), {.seconds = 0});
    level.on(std::move(pressHandler), [&level, &found](Node& thing) {
        if (!std::exchange(thing.interactable, false)) return;
        level.show({thing.name == "1" ? 6 : thing.name == "2" ? 5 : 4});
        ++found;
    });
    level.eachFrame([&found, done] {
        if (found == kFinds) done();
    });
}

}  // namespace quillon
