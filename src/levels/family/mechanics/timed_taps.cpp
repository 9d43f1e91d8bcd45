/*
 * Counts taps for as long as the run holds, measured in engine steps. The taps and the repeated
 * check share one test for a lapsed run, but only the check resets the count, so a tap that comes
 * too late is ignored until then.
 */
#include "levels/family/mechanics/timed_taps.h"

namespace quillon {

namespace {

// In steps, which are counted exactly, where a second would be a sum of rounded parts.
constexpr double kLongestGapSteps = kStepsPerSecond;
constexpr float kCheckIntervalSeconds = 1;

}  // namespace

TimedTaps::TimedTaps(LevelController& level, int wanted, std::function<void(int)> counted, Reaction done)
    : Mechanic(level), wanted_(wanted), counted_(std::move(counted)), done_(std::move(done)) {}

void TimedTaps::tappedBy(std::string tapHandler, const std::string& checkHandler) {
    level().on(std::move(tapHandler), [this] { tap(); });
    level().on(checkHandler, [this] { check(); });
    level().every(0, kCheckIntervalSeconds, [this, checkHandler] { level().call(checkHandler); });
}

// Without a counted tap there is no run to lapse. A gap of exactly kStepsPerSecond steps already
// breaks one.
bool TimedTaps::lapsed() const {
    return count_ > 0 && level().engine().steps() - lastTap_ >= kLongestGapSteps;
}

void TimedTaps::tap() {
    if (lapsed() || level().solved()) return;
    lastTap_ = level().engine().steps();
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
