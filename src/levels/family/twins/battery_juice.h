#pragma once

#include <cstddef>

#include "levels/family/level_controller.h"

namespace quillon {

/// A tap that adds a bar to the battery, child 1, if the phone is the other way up. Any other tap spills.
inline Reaction batteryJuice(LevelController& level) {
    const auto pours = [&level] { return level.device().orientation() == Orientation::LandscapeRight; };
    level.eachFrame([&level, pours, &poured = level.keep(false)] {
        if (std::exchange(poured, pours()) != pours()) level.cue(poured ? "turned" : "turned-back");
    });
    return
        [&level, pours, bars = level.fields().pictures("BateryImage"), &taps = level.keep(std::size_t{0})] {
            if (level.solved()) return;
            if (!pours()) return level.LevelWrongAns();
            level.child(1).setPicture(bars.at(taps));
            if (++taps == bars.size()) level.rightAnswer();
        };
}

}  // namespace quillon
