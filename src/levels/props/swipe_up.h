#pragma once

#include <cmath>

#include "levels/props/prop.h"

namespace quillon {

/// Tells the level, its object's parent, of an upward stroke that began on the object.
class SwipeUp : public Prop {
public:
    void wire() override { node().touchable = true; }
    bool listensTo(Event event) const override { return event == Event::Down || event == Event::Drag; }
    void onPointer(const PointerEvent& event) override {
        constexpr float kLeastRiseUnits = 60;
        if (event.kind == Event::Down) start_ = event.position;
        const Vec2 way = event.position - start_;
        if (way.y < kLeastRiseUnits || way.y < std::abs(way.x)) return;
        level().call("OnSwipeUp");
    }

private:
    Vec2 start_{};
};

}  // namespace quillon
