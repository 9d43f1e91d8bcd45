/*
 * Scales an object by pinches aimed at it, and calls the level's handler at 0.6 or below in one
 * class and at 0.2 in the other.
 */
#include "levels/props/pinch.h"

#include <algorithm>
#include <utility>

namespace quillon {
namespace {

constexpr float kSmallestScale = 0.2F;
constexpr float kFullScale = 1;

}  // namespace

void UIPinch::onGesture(Gesture& gesture) {
    constexpr float kScalePerUnit = 0.001F;
    constexpr float kAnsweringScale = 0.6F;
    if (gesture.kind != Gesture::Kind::Pinch || !gesture.targets(node())) return;

    Vec2& scale = node().scale;
    if (scale.x >= kSmallestScale) scale = glm::min(scale + gesture.pinchDelta * kScalePerUnit, kFullScale);
    // The flag is set only once the scale is small enough, so larger scales don't use up the
    // single answer.
    if (scale.x > kAnsweringScale || std::exchange(isZoomOutActive_, true)) return;
    setEnabled(false);
    level().call("Level152RightAns");
}

void PinchMe::onGesture(Gesture& gesture) {
    constexpr float kScalePerUnitSecond = 0.5F;
    if (gesture.kind != Gesture::Kind::PinchIn || !gesture.targets(node())) return;

    Vec2& scale = node().scale;
    // A delta of 10 over 0.02 seconds takes off 0.1; the lower limit makes exactly 0.2 reachable.
    scale = glm::max(scale - engine().frameTime() * kScalePerUnitSecond * gesture.pinchDelta, kSmallestScale);
    if (scale.x > kSmallestScale) return;
    gesture.overInterface = false;
    setEnabled(false);
    level().call("Level144RightAns");
}

}  // namespace quillon
