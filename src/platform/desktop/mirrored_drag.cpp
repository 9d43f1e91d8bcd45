/*
 * Turns the cursor's path around a centre into the arm of a two-finger gesture: distance sets the
 * length, and circling adds up the angle.
 */
#include "platform/desktop/mirrored_drag.h"

#include <algorithm>
#include <cmath>

namespace quillon {
namespace {

constexpr float kLandingArm = 70;
constexpr float kShortestArm = 10;
constexpr float kDeadZoneRadius = 16;

bool crossesDeadZone(Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    if (way == Vec2{}) return false;
    // How far along the path its point nearest the centre lies, held between 0 (start) and 1
    // (end).
    const float nearest = std::clamp(-glm::dot(from, way) / glm::dot(way, way), 0.0F, 1.0F);
    return glm::length(from + way * nearest) < kDeadZoneRadius;
}

float degreesBetween(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

}  // namespace

void MirroredDrag::moveTo(Vec2 cursor) {
    const Vec2 offset = cursor - centre_;
    if (glm::length(offset) < kDeadZoneRadius) {
        offset_.reset();
        return;
    }
    if (offset_ && !crossesDeadZone(*offset_, offset)) {
        // Signed turns are summed, so that circling on past a full turn keeps counting.
        twistDegrees_ += degreesBetween(*offset_, offset);
    } else {
        // Chosen afresh on each way out of the dead zone, then kept while circling.
        pinching_ = -offset.x > std::abs(offset.y);
    }
    offset_ = offset;
}

Vec2 MirroredDrag::arm() const {
    const float pull = offset_ ? glm::length(*offset_) - kDeadZoneRadius : 0;
    // A cursor 100 to the right gives 70 + 84 = 154; 100 to the left gives 70 - 84, which is
    // raised to 10.
    const float length = std::max(kShortestArm, kLandingArm + (pinching_ ? -pull : pull));
    return rotated({length, 0}, twistDegrees_);
}

}  // namespace quillon
