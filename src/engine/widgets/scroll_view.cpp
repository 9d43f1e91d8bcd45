/*
 * Slides a content object behind the window of its own object. Dragging changes the position, and
 * setPosition() clamps it and places the content from it.
 */
#include "engine/widgets/scroll_view.h"

namespace quillon {

void ScrollView::wire() {
    content_ = fields().object("content");
    draggable_ = fields().flag("draggable", true);
    node().look.clipsChildren = true;
    node().touchable = node().touchable || draggable_;
    setPosition(fields().has("position") ? fields().point("position") : Vec2{0, 1});
}

void ScrollView::setPosition(Vec2 position) {
    position_ = glm::clamp(position, 0.0F, 1.0F);
    // With 200 units of overhang, 0 moves the content's centre 100 right, so the left edges meet,
    // and 1 moves it 100 left.
    const Vec2 centre = node().rect().centre() + overhang() * (0.5F - position_);
    content_->setPosition(node().toStage().apply(centre - content_->rect().centre()));
}

void ScrollView::onPointer(const PointerEvent& event) {
    Vec2 position = position_;
    for (const int axis : {0, 1}) {
        // An axis without overhang would divide by zero. The content follows the finger, so the
        // position falls as the finger moves up or right.
        if (overhang()[axis] > 0) position[axis] -= event.movement[axis] / overhang()[axis];
    }
    setPosition(position);
}

}  // namespace quillon
