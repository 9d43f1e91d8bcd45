#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>

#include "levels/family/level_controller.h"
#include "platform/log.h"

namespace quillon {

/// All three must have been tapped when the answer is checked. A failed check forgets the taps.
inline void tickSunMoonAndStar(LevelController& level, std::string tapHandler, std::string checkHandler) {
    static const std::map<std::string, int> kMarkChildren{{"Sun", 6}, {"Moon", 7}, {"Star", 8}};
    auto& tapped = level.keep(std::set<std::string>{});
    level.on(std::move(tapHandler), [&level, &tapped](Node& thing) {
        if (!kMarkChildren.contains(thing.name)) return log::debug("No Tap");
        tapped.insert(thing.name);
        level.show({kMarkChildren.at(thing.name)});
    });
    level.on(std::move(checkHandler), [&level, &tapped] {
        level.judge(std::exchange(tapped, {}).size() == kMarkChildren.size());
        if (!level.solved()) level.cue("forgotten");
    });
}

}  // namespace quillon
