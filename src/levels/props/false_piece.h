#pragma once

#include "levels/family/mechanics/drag.h"
#include "levels/props/prop.h"

namespace quillon {

/// A decoy that can be dragged like the right piece. It always goes home again, and letting it go near
/// `target` is a wrong answer. Its object lies anywhere within the level.
class FalsePiece : public Prop {
public:
    void wire() override {
        target_ = fields().object("target");
        node().touchable = true;
    }
    void start() override { home_ = node().position(); }
    bool listensTo(Event event) const override { return event == Event::Drag || event == Event::Drop; }
    void onPointer(const PointerEvent& event) override {
        constexpr float kTriedWithinUnits = 110;
        if (event.kind == Event::Drag) return moveToPointer(level(), node());
        if (distance(node(), *target_) < kTriedWithinUnits) level().LevelWrongAns();
        node().setPosition(home_);
    }

private:
    Ref<Node> target_;
    Vec2 home_{};
};

}  // namespace quillon
