#include "levels/props/two_swipe.h"

namespace quillon {
namespace {

constexpr int kSwipeDownLevel = 64;
constexpr int kSwipeUpLevel = 65;
constexpr int kSwipesUpWanted = 2;

}  // namespace

void TwoSwipe::onGesture(Gesture& gesture) {
    if (gesture.kind == Gesture::Kind::TwoSwipeEnd) swipeEnded(gesture);
}

void TwoSwipe::swipeEnded(const Gesture& swipe) {
    switch (level().number()) {
        case kSwipeDownLevel:
            if (swipe.direction == SwipeDirection::Down) level().call("Level64RightAns");
            break;
        case kSwipeUpLevel:
            if (swipe.direction != SwipeDirection::Up) break;
            if (++swipeCount_ == 1) level().cue("halfway");
            if (swipeCount_ == kSwipesUpWanted) level().call("Level65RightAns");
            break;
        default: break;
    }
}

}  // namespace quillon
