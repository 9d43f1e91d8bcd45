#pragma once

#include <string>
#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// A finger that stays on one object for long enough. Lifting it costs nothing, and starts the count over.
class LongPress : public Mechanic {
public:
    LongPress(LevelController& level, float seconds, Reaction held)
        : Mechanic(level), seconds_(seconds), held_(std::move(held)) {}

    /// Names the handlers of the object's down and up events.
    LongPress& pressedBy(std::string down, std::string up) {
        level().on(std::move(down), [this] { isFingerDown_ = true; });
        level().on(std::move(up), [this] {
            isFingerDown_ = false;
            fingerTimer_ = 0;
        });
        return *this;
    }

    void update() override {
        if (!isFingerDown_) return;
        fingerTimer_ += level().engine().frameTime();
        if (fingerTimer_ >= seconds_) held_();
    }

private:
    float seconds_;
    Reaction held_;
    bool isFingerDown_ = false;
    float fingerTimer_ = 0;
};

}  // namespace quillon
