#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace quillon {

/// What the player's own calendar and clock show.
using LocalTime = std::chrono::local_time<std::chrono::microseconds>;

class Clock {
public:
    virtual ~Clock() = default;
    virtual LocalTime now() const = 0;
};

/// With the conversions of strftime, such as "%d-%m-%Y".
std::string formatTime(LocalTime time, const char* format);
/// Nothing unless the whole text fits the format and names a date that exists.
std::optional<LocalTime> parseTime(const std::string& text, const char* format);

}  // namespace quillon
