#pragma once

#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// The handler of a button that wants four taps. Half way, child 2 takes the place of child 1.
inline Reaction greenButtonTap(LevelController& level, Reaction done) {
    constexpr int kTapsToSwap = 2;
    constexpr int kTapsWanted = 4;

    return [&level, done = std::move(done), taps = 0]() mutable {
        if (++taps == kTapsToSwap) {
            level.hide({1});
            level.show({2});
        }
        if (taps == kTapsWanted) done();
    };
}

}  // namespace quillon
