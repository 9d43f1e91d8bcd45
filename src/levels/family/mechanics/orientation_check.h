#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "levels/family/level_controller.h"

namespace quillon {

struct Postures {
    std::vector<Orientation> accepted;
    bool ignoresModal = false;
};

/// Reacts once, when the phone is held in one of the accepted ways.
class OrientationCheck : public Mechanic {
public:
    OrientationCheck(LevelController& level, Postures postures, Reaction turned)
        : Mechanic(level), postures_(std::move(postures)), turned_(std::move(turned)) {}

    void update() override {
        if (!turned_ || (level().modalOpen() && !postures_.ignoresModal)) return;
        if (std::ranges::count(postures_.accepted, level().device().orientation()) > 0)
            std::exchange(turned_, {})();
    }

private:
    Postures postures_;
    Reaction turned_;
};

}  // namespace quillon
