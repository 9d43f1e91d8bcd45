#pragma once

#include "engine/input/gesture.h"
#include "levels/props/prop.h"

namespace quillon {

/// A pinch on its object, a child of the root of level 152, resizes it; a small enough one answers.
class UIPinch : public Prop {
public:
    /// It goes on resizing after it has answered and switched itself off.
    bool hearsGestures() const override { return node().visible(); }
    void onGesture(Gesture& gesture) override;

private:
    bool isZoomOutActive_ = false;
};

/// Its object, a child of the root of the second series' level 143, can only be pinched smaller.
class PinchMe : public Prop {
public:
    void onGesture(Gesture& gesture) override;
};

}  // namespace quillon
