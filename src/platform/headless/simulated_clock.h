#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/geometry.h"

namespace quillon {

/// A clock that moves only with the game's steps.
class SimulatedClock final : public Clock {
public:
    explicit SimulatedClock(LocalTime start) : start_(start) {}

    void set(LocalTime time) {
        start_ = time;
        steps_ = 0;
    }
    void step() { ++steps_; }
    LocalTime now() const override {
        return start_ + LocalTime::duration{std::chrono::seconds{steps_}} / kStepsPerSecond;
    }

private:
    LocalTime start_;
    std::int64_t steps_ = 0;
};

}  // namespace quillon
