/*
 * One handler serves both sizes: the count of right taps decides which name is due, and a wrong
 * tap leaves that count as it was.
 */
#pragma once

#include <string>
#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// Two small ants, and only then five big ones.
inline void smallAntsFirst(LevelController& level, std::string tapHandler, Reaction done) {
    constexpr int kSmallAnts = 2;
    constexpr int kAllAnts = 7;
    // Kept by the level, because the handler still uses the count after this function has
    // returned.
    int& tapped = level.keep(0);
    level.on(std::move(tapHandler), [&level, &tapped, done = std::move(done)](Node& ant) {
        if (ant.name != (tapped < kSmallAnts ? "SmallAnt" : "BigAnt")) return level.LevelWrongAns();
        ant.hide();
        ++tapped;
        if (tapped == kSmallAnts) level.question().setText("Tap all the big ants.");
        if (tapped == kAllAnts) done();
    });
}

}  // namespace quillon
