/*
 * Sorts two-finger swipes by level number: two levels are answered as the swipe ends, while the
 * ice level plays out over many frames. There each upward step raises the ice, the end of the
 * swipe starts the fall, and update() lowers it until it is near the broken ice or back at its
 * start. wire() fills ice_ on that level only, so a filled ice_ is what lets a swipe lift.
 */
#include "levels/props/two_swipe.h"

#include <algorithm>

namespace quillon {
namespace {

constexpr int kSwipeDownLevel = 64;
constexpr int kSwipeUpLevel = 65;
constexpr int kSwipesUpWanted = 2;

constexpr int kIceLevel = 98;
constexpr float kLiftUnitsPerStep = 5;
constexpr float kBreakingHeightUnits = 150;
constexpr float kLandingUnits = 40;
/// A step of the fall has two parts, and the ice can land after either.
constexpr float kFirstFallUnits = 10;
constexpr float kSecondFallUnits = 5;

}  // namespace

void TwoSwipe::wire() {
    if (level().number() != kIceLevel) return;
    ice_ = level().object("iceRef");
    brokenIce_ = level().object("brokenIceref");
    iceStart_ = level().fields().point("iceCubeStartPos");
}

void TwoSwipe::update() {
    if (!isIceFalling_) return;
    raiseIce(-kFirstFallUnits);
    if (distance(*ice_, *brokenIce_) < kLandingUnits) return landIce();
    raiseIce(-kSecondFallUnits);
    // raiseIce() stops at the start height and sets x from the start, so this exact comparison can
    // come true: from 12 units up the ice goes to 2 and then to 0, not to -3.
    if (ice_->position() != iceStart_) return;
    isIceFalling_ = false;
    level().LevelWrongAns();
}

void TwoSwipe::onGesture(Gesture& gesture) {
    if (gesture.kind == Gesture::Kind::TwoSwipeStart && ice_) node().interactable = false;
    if (gesture.kind == Gesture::Kind::TwoSwipeStep && liftsIce(gesture)) {
        raiseIce(kLiftUnitsPerStep);
        // The test is strict: from rest, 30 steps of 5 units reach just 150, and the 31st sets the
        // flag.
        if (glm::distance(iceStart_, ice_->position()) > kBreakingHeightUnits) isEnoughHeight_ = true;
    }
    if (gesture.kind == Gesture::Kind::TwoSwipeEnd) swipeEnded(gesture);
}

void TwoSwipe::swipeEnded(const Gesture& swipe) {
    switch (level().number()) {
        case kSwipeDownLevel:
            if (swipe.direction == SwipeDirection::Down) level().call("Level64RightAns");
            break;
        case kSwipeUpLevel:
            // Other directions neither count nor reset the count. Beyond two it no longer equals
            // the wanted number, so the handler is called once.
            if (swipe.direction == SwipeDirection::Up && ++swipeCount_ == kSwipesUpWanted)
                level().call("Level65RightAns");
            break;
        case kIceLevel:
            if (!liftsIce(swipe)) break;
            node().interactable = true;
            isIceFalling_ = true;
            break;
        default: break;
    }
}

bool TwoSwipe::liftsIce(const Gesture& swipe) const {
    return ice_ && swipe.direction == SwipeDirection::Up && swipe.targets(node());
}

// Never below its resting place, from where a fall would have no end.
void TwoSwipe::raiseIce(float units) {
    ice_->setPosition({iceStart_.x, std::max(ice_->position().y + units, iceStart_.y)});
}

void TwoSwipe::landIce() {
    isIceFalling_ = false;
    if (!isEnoughHeight_) return level().cue("thud");
    ice_->hide();
    brokenIce_->show();
    level().call("Level98RightAns");
}

}  // namespace quillon
