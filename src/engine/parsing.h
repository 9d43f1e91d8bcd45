#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/geometry.h"

namespace quillon {

std::string_view trimmed(std::string_view text);
/// Keeps empty items; an empty text has none.
std::vector<std::string> split(std::string_view text, char separator);
std::vector<std::string> words(std::string_view text);
std::string replaced(std::string text, std::string_view every, std::string_view by);

/// In single quotes, for messages. An object rather than a function, so that `std::quoted` is never found
/// in its place.
inline constexpr auto quoted = [](std::string_view text) { return "'" + std::string(text) + "'"; };

/// Nothing unless the whole text is one finite number.
template <class Number>
std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc{} || end != last || !std::isfinite(static_cast<double>(value)))
        return std::nullopt;
    return value;
}

// These throw, naming the text, where it does not fit.

float toNumber(std::string_view text);
int toInteger(std::string_view text);
std::vector<float> toNumbers(std::string_view text);
/// "x y", or one number for both.
Vec2 toPoint(std::string_view text);
/// "yes" or "no".
bool toFlag(std::string_view text);

}  // namespace quillon
