#pragma once

#include <optional>

#include "platform/geometry.h"

namespace quillon {

/// Turns one mouse drag into two fingers on opposite sides of the point where it began.
///
/// Neither finger follows the cursor: they would land on one spot, from which nothing can be pinched.
/// Instead the cursor's distance from the centre opens them (or closes them, if it set out to the left), and
/// its way round the centre turns them.
class MirroredDrag {
public:
    explicit MirroredDrag(Vec2 centre) : centre_(centre) {}

    void moveTo(Vec2 cursor);

    Vec2 centre() const { return centre_; }
    /// From the centre to one finger; the other is at its negative.
    Vec2 arm() const;

private:
    Vec2 centre_;
    std::optional<Vec2> offset_;  ///< Of the cursor; empty while it is too near to have a direction.
    bool pinching_ = false;
    float twistDegrees_ = 0;
};

}  // namespace quillon
