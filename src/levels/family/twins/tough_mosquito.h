#pragma once

#include <array>
#include <string>
#include <utility>

#include "levels/family/mechanics/timed_taps.h"

namespace quillon {

/// Three quick swats, each of which changes the picture on child 1.
inline void toughMosquito(LevelController& level, std::string swatHandler) {
    static constexpr int kSwats = 3;

    const std::array pictures{level.picture("mosquitoRef1"), level.picture("mosquitoRef2"),
                              level.picture("mosquitoRef3"), level.picture("mosquitoRef4")};
    auto& swats = level.use<TimedTaps>(
        kSwats, [&level, pictures](int count) { level.child(1).setPicture(pictures.at(count)); },
        [&level] { level.rightAnswer(); });
    level.on(std::move(swatHandler), [&swats] { swats.tap(); });
}

}  // namespace quillon
