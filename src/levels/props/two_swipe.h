#pragma once

#include "engine/input/gesture.h"
#include "levels/family/level_controller.h"

namespace quillon {

/// Turns two-finger swipes into the answers of the first series. It sits on a child of the level's root.
class TwoSwipe : public Component {
public:
    void wire() override;
    void update() override;
    void onGesture(Gesture& gesture) override;

private:
    LevelController& level() const { return node().parent()->get<LevelController>(); }
    void swipeEnded(const Gesture& swipe);
    bool liftsIce(const Gesture& swipe) const;
    void raiseIce(float units);
    void landIce();

    int swipeCount_ = 0;

    Ref<Node> ice_;  ///< Empty in the levels that have none.
    Ref<Node> brokenIce_;
    Vec2 iceStart_{};
    bool isIceFalling_ = false;
    bool isEnoughHeight_ = false;
};

}  // namespace quillon
