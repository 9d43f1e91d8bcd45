/*
 * Green looks at the red count and the heart looks at green, so the order holds without a shared
 * stage counter.
 */
#pragma once

#include <string>
#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// Red twice, then green, then the blue heart twice. A mistake undoes nothing.
class BalloonOrder : public Mechanic {
public:
    BalloonOrder(LevelController& level, std::string red, std::string green, std::string blueHeart)
        : Mechanic(level) {
        level.on(std::move(red), [this] { tapRed(); });
        level.on(std::move(green), [this] { tapGreen(); });
        level.on(std::move(blueHeart), [this] { tapBlueHeart(); });
    }

private:
    static constexpr int kTwice = 2;

    void tapRed() {
        ++redTaps_;
        level().hide({0});
    }

    void tapGreen() {
        // Judged afresh at each tap, but the red count never falls, so a green that was right once
        // stays right.
        greenTapped_ = redTaps_ >= kTwice;
        if (!greenTapped_) level().LevelWrongAns();
    }

    void tapBlueHeart() {
        if (!greenTapped_) return level().LevelWrongAns();
        // Equality lets the answer through once; a third tap on the heart does nothing.
        if (++heartTaps_ == kTwice) level().rightAnswer();
    }

    int redTaps_ = 0;
    bool greenTapped_ = false;
    int heartTaps_ = 0;
};

}  // namespace quillon
