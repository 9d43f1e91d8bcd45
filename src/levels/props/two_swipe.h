#pragma once

#include "engine/input/gesture.h"
#include "levels/props/prop.h"

namespace quillon {

/// Turns two-finger swipes into the answers of the first series. It sits on a child of the level's root.
class TwoSwipe : public Prop {
public:
    void wire() override;
    void update() override;
    void onGesture(Gesture& gesture) override;

private:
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
