#pragma once

#include <algorithm>
#include <cmath>

namespace quillon {

inline constexpr float kFullTurnDegrees = 360;

/// Adds up how far a compass heading has fallen. The sum never goes below zero.
class TurnCounter {
public:
    explicit TurnCounter(float heading) : previous_(heading) {}

    float degrees() const { return degrees_; }

    void follow(float heading) {
        constexpr float kCrossingDegrees = 100;
        const float fall = previous_ - heading;
        const float size = std::abs(fall);
        if (size == kCrossingDegrees) return;
        // A step across north counts against the way the phone is turning.
        const float counted = size < kCrossingDegrees ? size : kFullTurnDegrees - size;
        degrees_ = std::max(degrees_ + std::copysign(counted, fall), 0.0F);
        previous_ = heading;
    }

private:
    float previous_;
    float degrees_ = 0;
};

}  // namespace quillon
