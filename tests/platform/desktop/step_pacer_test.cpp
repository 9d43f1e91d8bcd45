/*
 * Asks a StepPacer for steps along a made-up clock, at frame lengths that do and do not hold a
 * whole number of steps.
 */
#include "platform/desktop/step_pacer.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using namespace std::chrono_literals;

TEST(StepPacer, KeepsSixtyStepsASecondWhateverTheFrameRateAndDropsAStall) {
    for (const auto frame : {4ms, 25ms, 50ms}) {
        const StepPacer::Time start;
        StepPacer pacer(start);
        int steps = 0;
        for (auto now = start; now <= start + 10s; now += frame) steps += pacer.takeDue(now);
        EXPECT_EQ(steps, 600);
        // The hour's backlog is cut to the most allowed and the rest forgotten, so asking again
        // gives none.
        EXPECT_EQ(pacer.takeDue(start + 1h), StepPacer::kMostStepsAtOnce);
        EXPECT_EQ(pacer.takeDue(start + 1h), 0);
    }
}

}  // namespace
}  // namespace quillon
