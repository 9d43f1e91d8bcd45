#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "levels/family/level_controller.h"

namespace quillon {

using Postures = std::vector<Orientation>;

/// All but the two in which the game is usually played.
inline Postures unusualPostures() {
    using enum Orientation;
    return {Portrait, PortraitUpsideDown, LandscapeRight, FaceDown};
}

/// Reacts once, when the phone is held in one of those ways and no panel is open.
class OrientationCheck : public Mechanic {
public:
    OrientationCheck(LevelController& level, Postures postures, Reaction turned)
        : Mechanic(level), postures_(std::move(postures)), turned_(std::move(turned)) {}

    void update() override {
        if (!turned_ || level().modalOpen()) return;
        if (std::ranges::count(postures_, level().device().orientation()) > 0) std::exchange(turned_, {})();
    }

private:
    Postures postures_;
    Reaction turned_;
};

}  // namespace quillon
