/*
 * Compares the slider's value, when the answer button is pressed, with the range kept for the
 * current weekday.
 */
#pragma once

#include <array>
#include <chrono>
#include <string>
#include <utility>

#include "engine/widgets/slider.h"
#include "levels/family/level_controller.h"
#include "platform/clock.h"

namespace quillon {

/// Asks for today's weekday on the slider of child 3.
inline void weekdaySlider(LevelController& level, std::string answerButton, Reaction right) {
    struct Range {
        double from;
        double to;
    };
    // Sunday is 0, so Wednesday, at 3, accepts 0.498 to 0.549, both included. Sunday and Saturday
    // need the exact ends.
    static constexpr std::array<Range, 7> kFromSunday{
        {{0, 0}, {0.168, 0.191}, {0.328, 0.369}, {0.498, 0.549}, {0.671, 0.701}, {0.833, 0.881}, {1, 1}}};

    level.on(std::move(answerButton), [&level, right = std::move(right)] {
        // Cut down to whole days, since a weekday is made from a date.
        const auto date = std::chrono::floor<std::chrono::days>(level.engine().platform().clock.now());
        const Range today = kFromSunday.at(std::chrono::weekday{date}.c_encoding());
        const double value = level.child(3).get<Slider>().value();
        if (value < today.from || value > today.to) return level.LevelWrongAns();
        right();
    });
}

}  // namespace quillon
