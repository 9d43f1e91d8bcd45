/*
 * Adds the finger's movement to the object's position and counts the fingers on it, so that
 * update() takes it home only when none is left and the cue has not come.
 */
#include "levels/props/follows_finger.h"

#include "engine/scene/node.h"

namespace quillon {
namespace {

constexpr float kDriftUnitsPerStep = 14;

}  // namespace

void FollowsFinger::wire() {
    driftsHomeUntil_ = fields().text("driftsHomeUntil", "");
    home_ = node().position();
    node().touchable = true;
}

void FollowsFinger::update() {
    if (fingers_ > 0 || driftsHomeUntil_.empty()) return;
    const Vec2 way = home_ - node().position();
    const float left = glm::length(way);
    // From 20 units away, one step covers 14 and the next lands exactly on home. This also avoids
    // a division by zero once there.
    node().setPosition(left <= kDriftUnitsPerStep ? home_
                                                  : node().position() + way * (kDriftUnitsPerStep / left));
}

void FollowsFinger::onCue(std::string_view cue) {
    if (cue == driftsHomeUntil_) driftsHomeUntil_.clear();
}

bool FollowsFinger::listensTo(Event event) const {
    return event == Event::Down || event == Event::Drag || event == Event::Up;
}

void FollowsFinger::onPointer(const PointerEvent& event) {
    if (event.kind == Event::Down) ++fingers_;
    if (event.kind == Event::Up) --fingers_;
    // Keeps the object's position within the stage.
    if (event.kind == Event::Drag)
        node().setPosition(glm::clamp(node().position() + event.movement, Vec2{}, kStageSize));
}

}  // namespace quillon
