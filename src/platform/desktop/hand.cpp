/*
 * Keeps a fixed set of finger slots and turns mouse, pin and touch input into Down, Move and Up
 * events. A slot's role says what controls it, and its index is the finger's number in the events,
 * so the number holds from landing to lifting. Changes to a slot go through land, move and lift,
 * which queue events in order until takeEvents empties the queue.
 */
#include "platform/desktop/hand.h"

#include <algorithm>
#include <utility>

namespace quillon {
namespace {

constexpr Vec2 kTogetherArm{25, 0};

}  // namespace

// Ends any earlier grip first, since the mouse holds one grip at a time.
void Hand::press(Vec2 cursor, Grip grip) {
    release();
    if (grip == Grip::OneFinger) {
        land({Role::Cursor, cursor});
        return;
    }
    // Set before the fingers land, because pairPosition works out their places from it.
    if (grip == Grip::Mirrored) mirrored_.emplace(cursor);
    for (const Role role : {Role::PairFirst, Role::PairSecond}) land({role, pairPosition(role, cursor)});
}

void Hand::moveCursor(Vec2 cursor) {
    // Goes first, so that both fingers of the pair are placed by the new arm.
    if (mirrored_) mirrored_->moveTo(cursor);
    for (Finger& finger : fingers_) {
        if (finger.role == Role::Cursor) {
            move(finger, cursor);
        } else if (finger.role == Role::PairFirst || finger.role == Role::PairSecond) {
            move(finger, pairPosition(finger.role, cursor));
        }
    }
}

void Hand::release() {
    mirrored_.reset();
    for (Finger& finger : fingers_) {
        // Pinned fingers and real touches do not depend on the mouse button and stay down.
        if (finger.role != Role::Pinned && finger.role != Role::Touch) lift(finger);
    }
}

void Hand::togglePin(Vec2 cursor) {
    const auto pinned = std::ranges::find_if(fingers_, [&](const Finger& finger) {
        return finger.role == Role::Pinned && glm::distance(finger.position, cursor) <= kDotRadius;
    });
    if (pinned != fingers_.end()) {
        lift(*pinned);
    } else {
        land({Role::Pinned, cursor});
    }
}

void Hand::touchDown(TouchId touch, Vec2 position) {
    land({Role::Touch, position, touch});
}

void Hand::touchMove(TouchId touch, Vec2 position) {
    for (Finger& finger : fingers_) {
        if (finger.role == Role::Touch && finger.touch == touch) move(finger, position);
    }
}

void Hand::touchUp(TouchId touch) {
    for (Finger& finger : fingers_) {
        if (finger.role == Role::Touch && finger.touch == touch) lift(finger);
    }
}

void Hand::liftPinned() {
    for (Finger& finger : fingers_) {
        if (finger.role == Role::Pinned) lift(finger);
    }
}

void Hand::liftAll() {
    mirrored_.reset();
    for (Finger& finger : fingers_) lift(finger);
}

std::vector<FingerEvent> Hand::takeEvents() {
    return std::exchange(events_, {});
}

std::vector<Vec2> Hand::dots() const {
    std::vector<Vec2> positions;
    for (const Finger& finger : fingers_) {
        if (finger.role == Role::Pinned || finger.role == Role::PairFirst ||
            finger.role == Role::PairSecond) {
            positions.push_back(finger.position);
        }
    }
    return positions;
}

std::optional<Vec2> Hand::pivot() const {
    return mirrored_ ? std::optional(mirrored_->centre()) : std::nullopt;
}

void Hand::land(Finger finger) {
    // With every slot taken the finger is dropped without an event. Later moves and lifts then
    // find no slot for it and do nothing.
    const auto slot = std::ranges::find(fingers_, Role::Lifted, &Finger::role);
    if (slot == fingers_.end()) return;
    *slot = finger;
    report(FingerEvent::Kind::Down, *slot);
}

void Hand::move(Finger& finger, Vec2 position) {
    if (finger.position == position) return;
    finger.position = position;
    report(FingerEvent::Kind::Move, finger);
}

// The position is kept, so the Up event tells where the finger last was.
void Hand::lift(Finger& finger) {
    if (finger.role == Role::Lifted) return;
    finger.role = Role::Lifted;
    report(FingerEvent::Kind::Up, finger);
}

void Hand::report(FingerEvent::Kind kind, const Finger& finger) {
    // The index is the distance from the array's start, so the finger must be an element of
    // fingers_, not a copy.
    events_.push_back({kind, static_cast<int>(&finger - fingers_.data()), finger.position});
}

Vec2 Hand::pairPosition(Role role, Vec2 cursor) const {
    const Vec2 centre = mirrored_ ? mirrored_->centre() : cursor;
    // With the cursor at (100, 200) and no mirrored drag, the pair lies at (75, 200) and (125,
    // 200).
    const Vec2 arm = mirrored_ ? mirrored_->arm() : kTogetherArm;
    return role == Role::PairFirst ? centre - arm : centre + arm;
}

}  // namespace quillon
