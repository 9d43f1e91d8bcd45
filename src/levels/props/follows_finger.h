#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quillon {

/// Moves its object with the finger that holds it, whether or not that is the primary pointer.
class FollowsFinger : public Component {
public:
    void wire() override { node().touchable = true; }
    bool listensTo(Event event) const override { return event == Event::Drag; }
    void onPointer(const PointerEvent& event) override {
        node().setPosition(glm::clamp(node().position() + event.movement, Vec2{}, kStageSize));
    }
};

}  // namespace quillon
