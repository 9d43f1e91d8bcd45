#pragma once

#include <algorithm>
#include <string>

namespace quillon {

/// Whole minutes and seconds, such as "04.59". Never less than "00.00".
inline std::string countdownText(float seconds) {
    constexpr float kLongestSeconds = 1e9F;
    const int whole = seconds > 0 ? static_cast<int>(std::min(seconds, kLongestSeconds)) : 0;
    const auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
    return twoDigits(whole / 60) + "." + twoDigits(whole % 60);
}

}  // namespace quillon
