/*
 * Waits for a swipe to end and then picks a change by the stored level number: one level needs a
 * swipe start seen earlier and a gesture on this object, the other takes a left or right swipe
 * wherever it lands.
 */
#include "levels/props/swipe.h"

#include "engine/input/gesture.h"
#include "shell/progress.h"

namespace quillon {
namespace {

constexpr int kWipeLevel = 107;
constexpr int kSweepLevel = 120;

}  // namespace

void Swipe::onGesture(Gesture& gesture) {
    if (gesture.kind == Gesture::Kind::SwipeStart) isBrownStart_ = true;
    if (gesture.kind != Gesture::Kind::SwipeEnd) return;

    const int level = storedLevel(store());
    const bool sideways =
        gesture.direction == SwipeDirection::Left || gesture.direction == SwipeDirection::Right;
    if (level == kWipeLevel && isBrownStart_ && gesture.targets(node())) wipeOff();
    if (level == kSweepLevel && sideways) sweepAside();
}

void Swipe::wipeOff() {
    node().interactable = false;
    node().hide();
    node().parent()->child(1).show();
}

void Swipe::sweepAside() {
    const Node& parent = *node().parent();
    // Child 0 stays as it is, and child 3 is shown in place of the five.
    for (const int index : {1, 2, 4, 5, 6}) parent.child(index).hide();
    parent.child(3).show();
}

}  // namespace quillon
