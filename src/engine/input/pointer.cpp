/*
 * Follows each finger with a grip of its own and turns its touches into events on objects. The
 * press fixes the object landed on, and later listeners are found by climbing from there. Enough
 * movement makes the press a drag, which rules out a click. A release sends Up, then Click if it
 * still counts, then Drop. Objects are held by references that can go empty, so a grip may outlive
 * what it points to.
 */
#include "engine/input/pointer.h"

#include <algorithm>
#include <utility>

namespace quillon {
namespace {

/// A finger that wanders less than this is still tapping.
constexpr float kDragThresholdUnits = 5;

bool wants(const Node& node, Event event) {
    return node.isBound(event) || std::ranges::any_of(node.components(), [event](const auto& component) {
               return component->running() && component->listensTo(event);
           });
}

// The climb stops at the nearest object that wants the event. If that one is untouchable or hidden
// the event is lost; it does not pass to a further ancestor.
Node* listener(Node* node, Event event) {
    while (node && !wants(*node, event)) node = node->parent();
    return node && node->touchable && node->visible() ? node : nullptr;
}

// Goes through the children from the last painted to the first, so the topmost wins. A child may
// be hit outside its parent's rect unless the parent clips, and an untouchable object still lets
// its children be found.
Node* pickBelow(Node& node, Vec2 inParent) {
    if (!node.active() || node.doomed()) return nullptr;
    const Vec2 local = node.toParent().invert(inParent);
    const bool inside = node.rect().contains(local);
    if (node.look.clipsChildren && !inside) return nullptr;
    for (auto index = node.paintOrder().size(); index-- > 0;) {
        if (Node* found = pickBelow(*node.paintOrder()[index], local)) return found;
    }
    return node.touchable && inside ? &node : nullptr;
}

}  // namespace

Node* pick(Node& root, Vec2 point) {
    return pickBelow(root, point);
}

void Pointer::deliver(const Touches& touches, Node& root) {
    // A copy, because a handler may make the engine disown the fingers.
    const std::vector<Touch> current(touches.all().begin(), touches.all().end());
    for (const Touch& touch : current) {
        if (touches.all().empty()) break;
        if (touch.began) press(touch, root);
        if (touch.movement != Vec2{}) move(touch);
        if (touch.ended) release(touch, root);
    }
}

void Pointer::reset() {
    for (Grip& grip : grips_) {
        // Without this, a held button would keep its count and stay sunk.
        raise(grip);
        grip = {};
    }
}

void Pointer::press(const Touch& touch, Node& root) {
    Grip& grip = grips_.at(touch.finger);
    grip = {.landedOn = pick(root, touch.position), .lastDragPosition = touch.position};

    Node* button = listener(grip.landedOn.get(), Event::Click);
    if (!button) button = listener(grip.landedOn.get(), Event::Up);
    if (button && button->interactable) {
        grip.sunk = button;
        // A count, because several fingers may hold the same button.
        ++button->fingersHolding;
    }
    send(listener(grip.landedOn.get(), Event::Down), Event::Down, touch.position);
}

void Pointer::move(const Touch& touch) {
    Grip& grip = grips_.at(touch.finger);
    if (!grip.dragged) {
        // The last drag position is still the landing point here, so the first drag carries the
        // whole way: from 100 to 103 nothing is sent, and at 106 a movement of 6 is.
        if (glm::distance(touch.start, touch.position) < kDragThresholdUnits) return;
        grip.dragged = listener(grip.landedOn.get(), Event::Drag);
        if (!grip.dragged) return;
        raise(grip);
    }
    const Vec2 movement = touch.position - std::exchange(grip.lastDragPosition, touch.position);
    send(grip.dragged.get(), Event::Drag, touch.position, movement);
}

void Pointer::release(const Touch& touch, Node& root) {
    raise(grips_.at(touch.finger));
    // The grip is emptied before any handler runs, so a handler that resets the pointer cannot
    // lower the count twice.
    const Grip grip = std::exchange(grips_.at(touch.finger), {});
    Node* button = listener(grip.landedOn.get(), Event::Click);
    // Judged before Up is sent, whose handler may change the scene. Sliding from one child of a
    // button to another still clicks, since both lead to the same listener.
    const bool clicked = button && button->interactable && !grip.dragged &&
                         button == listener(pick(root, touch.position), Event::Click);

    send(listener(grip.landedOn.get(), Event::Up), Event::Up, touch.position);
    if (clicked) send(button, Event::Click, touch.position);
    send(listener(grip.dragged.get(), Event::Drop), Event::Drop, touch.position);
}

void Pointer::send(Node* target, Event event, Vec2 position, Vec2 movement) {
    // Checked again because an earlier event of the same release may have hidden the target.
    if (!target || !target->touchable || !target->visible()) return;
    eventPosition_ = position;
    for (const auto& component : target->components()) {
        if (component->running() && component->listensTo(event)) {
            component->onPointer({event, position, movement});
        }
    }
    target->fire(event);
    eventPosition_.reset();
}

void Pointer::raise(Grip& grip) {
    if (grip.sunk) --grip.sunk->fingersHolding;
    grip.sunk = {};
}

}  // namespace quillon
