#pragma once

#include <array>
#include <optional>

#include "engine/input/touches.h"
#include "engine/scene/node.h"

namespace quillon {

/// The topmost touchable object at a point of the stage, or null.
Node* pick(Node& root, Vec2 point);

/// Turns touches into the events of the objects they land on. An event goes to that object, or to its
/// nearest ancestor that wants it.
class Pointer {
public:
    void deliver(const Touches& touches, Node& root);
    /// Lets go of everything without an event.
    void reset();
    /// The position of the finger whose event is being delivered.
    std::optional<Vec2> eventPosition() const { return eventPosition_; }

private:
    struct Grip {
        Ref<Node> landedOn;
        Ref<Node> sunk;
        Ref<Node> dragged;
        Vec2 lastDragPosition{};
    };

    void press(const Touch& touch, Node& root);
    void move(const Touch& touch);
    void release(const Touch& touch, Node& root);
    void send(Node* target, Event event, Vec2 position, Vec2 movement = {});
    static void raise(Grip& grip);

    std::array<Grip, kMaxFingers> grips_;
    std::optional<Vec2> eventPosition_;
};

}  // namespace quillon
