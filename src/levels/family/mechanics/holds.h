#pragma once

#include <algorithm>
#include <deque>
#include <functional>
#include <string>

#include "levels/family/level_controller.h"

namespace quillon {

/// Buttons that must all be held at once.
class Holds : public Mechanic {
public:
    enum class LettingGo { IsWrong, IsFree };

    Holds(LevelController& level, LettingGo lettingGo, Reaction allHeld)
        : Mechanic(level), lettingGo_(lettingGo), allHeld_(std::move(allHeld)) {}

    /// Adds a button by the handlers of its down and up events.
    Holds& button(std::string down, std::string up) {
        bool& held = held_.emplace_back(false);
        level().on(std::move(down), [&held] { held = true; });
        level().on(std::move(up), [this, &held] {
            held = false;
            if (lettingGo_ == LettingGo::IsWrong) level().LevelWrongAns();
        });
        return *this;
    }

    void update() override {
        if (std::ranges::all_of(held_, std::identity{})) allHeld_();
    }

private:
    LettingGo lettingGo_;
    Reaction allHeld_;
    std::deque<bool> held_;
};

/// Buttons that answer the level once all are held. The answer waits for the exit test, so that the press
/// that completes the hold cannot also leave.
inline Holds& holdAllToAnswer(LevelController& level, const std::string& handlerName, Answer answer = {}) {
    return level.use<Holds>(Holds::LettingGo::IsWrong,
                            level.delayedAnswerOn(handlerName, 0, std::move(answer)));
}

}  // namespace quillon
