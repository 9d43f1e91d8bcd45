#pragma once

#include <string_view>

#include "levels/family/mechanics/shake.h"

namespace quillon {

/// The button that answers is in child 2, which a shake brings to light in place of child 0.
inline void shakeToLight(LevelController& level, ShakeRule rule, std::string_view crash) {
    level.use<ShakeDetector>(rule, [&level, crash] {
        level.play(crash);
        level.hide({0});
        level.show({2});
    });
}

}  // namespace quillon
