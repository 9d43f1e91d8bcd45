#pragma once

#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// Answers after five seconds in which the level has been in plain view and nothing has restarted the wait.
class KeepingStill : public Mechanic {
public:
    KeepingStill(LevelController& level, Reaction waited)
        : Mechanic(level),
          waited_(std::move(waited)),
          doNothingTimer_(level.fields().number("doNothingTimer", 0)) {}

    void restart() { doNothingTimer_ = 0; }

    void update() override {
        if (level().modalOpen() || level().hud().Levelfailed->active()) return restart();
        doNothingTimer_ += level().engine().frameTime();
        if (doNothingTimer_ >= kLureSeconds) level().child(kLureChild).interactable = false;
        if (doNothingTimer_ >= kWaitSeconds) waited_();
    }

private:
    static constexpr float kLureSeconds = 3.5F;
    static constexpr float kWaitSeconds = 5;
    static constexpr int kLureChild = 2;

    Reaction waited_;
    float doNothingTimer_;
};

}  // namespace quillon
