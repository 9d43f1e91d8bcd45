#pragma once

#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// The green button's click. The question counts down once, shortly before the end.
inline Reaction sevenClicks(LevelController& level, Node& question, Reaction done) {
    constexpr int kClicks = 7;
    constexpr int kClicksBeforeReminder = 5;
    return [&question, &clicks = level.keep(0), done = std::move(done)] {
        if (++clicks == kClicksBeforeReminder) question.setText("click the green button 2 times.");
        if (clicks == kClicks) done();
    };
}

}  // namespace quillon
