#pragma once

#include <string>

#include "levels/family/mechanics/counted_drops.h"
#include "levels/family/mechanics/picker.h"

namespace quillon {

/// Five creatures to count, who are all in sight only once `covers` pieces have been moved. The right number
/// before that is a guess: it is wrong, and the cue "guessed" lets the template say why.
inline void countHiddenFive(LevelController& level, const std::string& prefix, int covers) {
    auto& moved = level.use<CountedDrops>().movedBy(prefix + "OnDrag", prefix + "OnDrop");
    auto& dial = level.use<Picker>(level.object(prefix + "NumberText"), numbers(0, 9));
    dial.steppedBy(prefix + "PlusAlphabet", prefix + "MinusAlphbet");
    level.on(prefix + "RightAns", [&level, &moved, &dial, covers] {
        const bool allSeen = moved.count() >= covers;
        if (dial.shows("5") && !allSeen) level.cue("guessed");
        level.judge(dial.shows("5") && allSeen);
    });
}

}  // namespace quillon
