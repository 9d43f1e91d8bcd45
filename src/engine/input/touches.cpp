/*
 * Folds queued finger events into one state per finger and step. An event that would blur a
 * landing or a lift is held back, along with the later events of that finger, so a quick tap still
 * shows as a press in one step and a release in a later one.
 */
#include "engine/input/touches.h"

#include <algorithm>
#include <bitset>
#include <utility>

namespace quillon {

void Touches::advance(const std::vector<FingerEvent>& events) {
    // A lifted finger stays listed for the one step in which it ended.
    std::erase_if(touches_, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches_) {
        touch.began = false;
        touch.movement = {};
    }

    // Older events go first, which keeps the order within each finger.
    waiting_.insert(waiting_.end(), events.begin(), events.end());
    std::bitset<kMaxFingers> delayed;
    for (const FingerEvent& event : std::exchange(waiting_, {})) {
        // With Down, Move and Up in one batch, Down applies now and the other two wait; in the
        // next step both apply.
        if (!delayed.test(event.finger) && apply(event)) continue;
        delayed.set(event.finger);
        waiting_.push_back(event);
    }
    if (const Touch* touch = primary()) position_ = touch->position;
}

bool Touches::apply(const FingerEvent& event) {
    const auto touch = std::ranges::find(touches_, event.finger, &Touch::finger);
    if (touch == touches_.end()) {
        if (event.kind == FingerEvent::Kind::Down) {
            touches_.push_back({.finger = event.finger,
                                .start = event.position,
                                .position = event.position,
                                .began = true,
                                .primary = primary() == nullptr});
        }
        // Moves and lifts of an unknown finger are used up here, which is how a disowned finger
        // stays silent until it lands again.
        return true;
    }
    if (touch->began || touch->ended) return false;
    // Adds up, since several moves may fall in one step.
    touch->movement += event.position - touch->position;
    touch->position = event.position;
    touch->ended = event.kind == FingerEvent::Kind::Up;
    return true;
}

void Touches::disown() {
    touches_.clear();
}

const Touch* Touches::primary() const {
    const auto found = std::ranges::find(touches_, true, &Touch::primary);
    return found == touches_.end() ? nullptr : &*found;
}

bool Touches::pressed() const {
    return primary() && primary()->began;
}

bool Touches::released() const {
    return primary() && primary()->ended;
}

bool Touches::held() const {
    return primary() && !primary()->ended;
}

}  // namespace quillon
