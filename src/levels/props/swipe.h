#pragma once

#include "engine/scene/component.h"

namespace quillon {

/// Changes the objects of levels 107 and 120 when a one-finger swipe ends. It answers neither of them.
class Swipe : public Component {
public:
    void onGesture(Gesture& gesture) override;

private:
    void wipeOff();
    void sweepAside();

    bool isBrownStart_ = false;
};

}  // namespace quillon
