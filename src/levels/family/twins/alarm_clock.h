#pragma once

#include <string>
#include <vector>

#include "levels/family/mechanics/timed_taps.h"

namespace quillon {

/// Four quick taps smash the alarm clock. Child 2 shows the damage so far.
inline TimedTaps& smashAlarmClock(LevelController& level, const Answer& answer = {}) {
    constexpr int kTaps = 4;
    std::vector<std::string> damage{""};
    for (int tap = 1; tap <= kTaps; ++tap) damage.push_back(level.picture("alarmRef" + std::to_string(tap)));

    const auto showDamage = [&level, damage](int taps) {
        level.child(2).setPicture(damage.at(taps));
        level.child(2).setActive(taps > 0);
    };
    return level.use<TimedTaps>(kTaps, showDamage, [&level, answer] { level.rightAnswer(answer); });
}

}  // namespace quillon
