#pragma once

#include "engine/input/gesture.h"
#include "levels/family/level_controller.h"

namespace quillon {

/// Turns two-finger swipes into the answers of the first series. It sits on a child of the level's root.
class TwoSwipe : public Component {
public:
    void onGesture(Gesture& gesture) override;

private:
    LevelController& level() const { return node().parent()->get<LevelController>(); }
    void swipeEnded(const Gesture& swipe);

    int swipeCount_ = 0;
};

}  // namespace quillon
