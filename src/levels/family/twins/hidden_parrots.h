#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/shake.h"

namespace quillon {

/// The right number is wrong until the tree has been shaken bare. Returns the dial.
inline Picker& hiddenParrots(LevelController& level, ShakeRule shake, std::string answerHandler,
                             Answer answer = {}) {
    auto& tree = level.use<ShakeDetector>(shake, [&level] {
        level.hide({1});
        level.show({2});
    });
    auto& dial = level.use<Picker>(level.child(3).child(0), numbers(0, 9));
    level.on(std::move(answerHandler), [&level, &tree, &dial, answer = std::move(answer)] {
        level.judge(tree.shaken() && dial.shows("5"), answer);
    });
    return dial;
}

}  // namespace quillon
