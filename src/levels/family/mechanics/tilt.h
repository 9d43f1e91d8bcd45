#pragma once

#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// Reacts each time that the phone begins to lean to the right.
class RightTilt : public Mechanic {
public:
    RightTilt(LevelController& level, Reaction tilted) : Mechanic(level), tilted_(std::move(tilted)) {}

    void update() override {
        constexpr float kLeastTiltG = 0.3F;
        const bool wasLeaning = std::exchange(leaning_, level().device().acceleration().x > kLeastTiltG);
        if (leaning_ && !wasLeaning) tilted_();
    }

private:
    Reaction tilted_;
    bool leaning_ = false;
};

}  // namespace quillon
