/*
 * Gets local time by adding the zone's current offset to the system clock, for example 7200
 * seconds where local time is UTC+2.
 */
#include "platform/system_clock.h"

#include <ctime>

namespace quillon {

LocalTime SystemClock::now() const {
    using namespace std::chrono;
    const auto universal = system_clock::now();
    const std::time_t count = system_clock::to_time_t(universal);
    std::tm fields{};
    localtime_r(&count, &fields);
    return LocalTime{floor<microseconds>(universal.time_since_epoch()) + seconds{fields.tm_gmtoff}};
}

}  // namespace quillon
