#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/widget.h"

namespace quillon {

/// A window on a larger `content`, which a finger can move unless `draggable` is "no".
class ScrollView : public Widget {
public:
    /// (0, 0) shows the content's bottom left, (1, 1) its top right.
    Vec2 position() const { return position_; }
    void setPosition(Vec2 position);

    void wire() override;
    bool listensTo(Event event) const override { return draggable_ && event == Event::Drag; }
    void onPointer(const PointerEvent& event) override;

private:
    Vec2 overhang() const { return glm::max(content_->size() - node().size(), 0.0F); }

    Vec2 position_{};
    Ref<Node> content_;
    bool draggable_ = true;
};

}  // namespace quillon
