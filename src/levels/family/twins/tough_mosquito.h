#pragma once

#include <array>

#include "levels/family/mechanics/timed_taps.h"

namespace quillon {

/// Three quick swats, each of which changes the picture on child 1.
inline TimedTaps& toughMosquito(LevelController& level) {
    static constexpr int kSwats = 3;

    const std::array pictures{level.picture("mosquitoRef1"), level.picture("mosquitoRef2"),
                              level.picture("mosquitoRef3"), level.picture("mosquitoRef4")};
    return level.use<TimedTaps>(
        kSwats, [&level, pictures](int count) { level.child(1).setPicture(pictures.at(count)); },
        [&level] { level.rightAnswer(); });
}

}  // namespace quillon
