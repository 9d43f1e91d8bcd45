#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "platform/geometry.h"

namespace quillon {

/// Says how many fixed steps real time has made due.
class StepPacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a longer stall the rest is dropped: racing through it would cost the player time unseen.
    static constexpr int kMostStepsAtOnce = 6;

    explicit StepPacer(Time start) : next_(start + kStep) {}

    Time next() const { return next_; }

    int takeDue(Time now) {
        if (now < next_) return 0;
        const std::int64_t due = (now - next_) / kStep + 1;
        next_ += due * kStep;
        return static_cast<int>(std::min<std::int64_t>(due, kMostStepsAtOnce));
    }

private:
    static constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;

    Time next_;
};

}  // namespace quillon
