#include "platform/clock.h"

#include <array>
#include <ctime>

namespace quillon {

using namespace std::chrono;

// Local time has no zone, so the conversions for UTC are the ones that leave it as it is.
std::string formatTime(LocalTime time, const char* format) {
    const std::time_t count = floor<seconds>(time).time_since_epoch().count();
    std::tm fields{};
    gmtime_r(&count, &fields);
    std::array<char, 256> text{};
    return {text.data(), std::strftime(text.data(), text.size(), format, &fields)};
}

std::optional<LocalTime> parseTime(const std::string& text, const char* format) {
    std::tm fields{.tm_mday = 1, .tm_year = 70};
    if (strptime(text.c_str(), format, &fields) != text.c_str() + text.size()) return std::nullopt;

    const year_month_day date = year{fields.tm_year + 1900} / (fields.tm_mon + 1) / fields.tm_mday;
    if (!date.ok() || fields.tm_sec > 59) return std::nullopt;
    return local_days{date} + hours{fields.tm_hour} + minutes{fields.tm_min} + seconds{fields.tm_sec};
}

}  // namespace quillon
