#pragma once

#include <utility>

#include "engine/input/gesture.h"
#include "levels/props/prop.h"

namespace quillon {

/// Answers once, when two fingers have rested on its object. It sits on a child of the level's root.
class TwoLongTapMe : public Prop {
public:
    void onGesture(Gesture& gesture) override {
        if (!gesture.targets(node()) || !isOver(gesture) || std::exchange(lv52Done_, true)) return;
        level().call("Level52RightAnswer");
    }

private:
    static constexpr float kLongEnoughSeconds = 3;

    static bool isOver(const Gesture& gesture) {
        using enum Gesture::Kind;
        if (gesture.kind == TwoLongTap) return gesture.actionTime >= kLongEnoughSeconds;
        return gesture.kind == TwoLongTapEnd || gesture.kind == TwoFingerCancel;
    }

    bool lv52Done_ = false;
};

}  // namespace quillon
