#include "levels/family/mechanics/timed_taps.h"

namespace quillon {

namespace {

constexpr double kLongestGapSeconds = 1;
constexpr float kCheckIntervalSeconds = 1;

}  // namespace

TimedTaps::TimedTaps(LevelController& level, int wanted, std::function<void(int)> counted, Reaction done)
    : Mechanic(level), wanted_(wanted), counted_(std::move(counted)), done_(std::move(done)) {
    level.every(0, kCheckIntervalSeconds, [this] { check(); });
}

bool TimedTaps::lapsed() const {
    return count_ > 0 && level().engine().time() - lastTap_ >= kLongestGapSeconds;
}

void TimedTaps::tap() {
    if (lapsed() || level().solved()) return;
    lastTap_ = level().engine().time();
    counted_(++count_);
    if (count_ == wanted_) done_();
}

void TimedTaps::check() {
    if (!lapsed() || level().solved()) return;
    count_ = 0;
    counted_(0);
    level().LevelWrongAns();
}

}  // namespace quillon
