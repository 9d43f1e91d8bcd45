/*
 * Moves pieces with the pointer and judges them on release. The drag handler and update() share
 * start_, the place a missed piece goes back to: a press or the first drag sets it, a release
 * consumes it, and the subclass's lands() decides the outcome.
 */
#include "levels/family/mechanics/drag.h"

#include <utility>

namespace quillon {

void moveToPointer(const LevelController& level, Node& piece, Axis axis) {
    // A piece left beyond the stage, or under the HUD's bar, could never be fetched back.
    constexpr float kBarUnits = 88;
    Vec2 place = glm::clamp(level.pointer(), Vec2{}, kStageSize - Vec2{0, kBarUnits});
    // The locked coordinate is restored after the clamp, so it keeps its old value even outside
    // the limits.
    if (axis == Axis::Horizontal) place.y = piece.position().y;
    if (axis == Axis::Vertical) place.x = piece.position().x;
    piece.setPosition(place);
}

DraggedPiece& DraggedPiece::draggedBy(std::string handlerName) {
    level().on(std::move(handlerName), [this] { drag(); });
    return *this;
}

void DraggedPiece::drag() {
    if (succeeded_ || level().solved()) return;
    if (!start_) start_ = piece_->position();
    dragged_ = true;
    standsAside_ = false;
    moveToPointer(level(), *piece_, rule_.axis);
}

void DraggedPiece::putBack() {
    if (start_) piece_->setPosition(*std::exchange(start_, std::nullopt));
    dragged_ = false;
    level().engine().disownFingers();
}

void DraggedPiece::update() {
    if (succeeded_) return;
    // A drag handled earlier this frame has already moved the piece, so its place now is no longer
    // the one to return to.
    if (level().touches().pressed() && !dragged_) start_ = piece_->position();
    if (!level().touches().released() || !start_) return;

    const Vec2 start = *std::exchange(start_, std::nullopt);
    const bool wasDragged = std::exchange(dragged_, false);
    // The flag is cleared by the release it applies to, and a piece standing aside skips lands(),
    // so it cannot snap.
    succeeded_ = !std::exchange(standsAside_, false) && lands(*piece_, start, rule_);
    if (succeeded_) return success_();
    if (rule_.returns) piece_->setPosition(start);
    if (wasDragged && rule_.missed) rule_.missed();
}

bool DragAndSnap::lands(Node& piece, Vec2 /*start*/, const DragRule& rule) {
    if (distance(piece, *target_) >= rule.distance) return false;
    if (rule.snaps) piece.setPosition(target_->position());
    return true;
}

bool DragAway::lands(Node& piece, Vec2 start, const DragRule& rule) {
    return glm::distance(piece.position(), start) > rule.distance;
}

}  // namespace quillon
