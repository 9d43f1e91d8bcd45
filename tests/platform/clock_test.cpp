/*
 * Checks that local times are read and written by a pattern, and that impossible or incomplete
 * dates are refused.
 */
#include "platform/clock.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

using namespace std::chrono;

TEST(ClockTest, ReadsAndWritesLocalTime) {
    const LocalTime leapDay = local_days{2028y / February / 29} + 23h + 59min + 7s;
    EXPECT_EQ(parseTime("2028-02-29T23:59:07", "%Y-%m-%dT%H:%M:%S"), leapDay);
    EXPECT_EQ(parseTime("29-02-2028", "%d-%m-%Y"), floor<days>(leapDay));
    // The 999 milliseconds are cut off, not rounded up to 08.
    EXPECT_EQ(formatTime(leapDay + 999ms, "%d-%m-%Y %H:%M:%S"), "29-02-2028 23:59:07");
}

TEST(ClockTest, RefusesWhatIsNotADate) {
    // 2026 has no 29 February.
    for (const char* text : {"", "29-02-2026", "31-04-2026", "01-13-2026", "01-01", "01-01-2026 or so"}) {
        EXPECT_FALSE(parseTime(text, "%d-%m-%Y")) << text;
    }
}

}  // namespace
}  // namespace quillon
