#pragma once

#include "platform/geometry.h"

namespace quillon {

/// Scales, then turns, then moves.
struct Transform {
    Vec2 position{};
    float rotation = 0;
    Vec2 scale{1, 1};

    Vec2 apply(Vec2 local) const { return position + rotated(local * scale, rotation); }
    Vec2 invert(Vec2 outer) const { return rotated(outer - position, -rotation) / scale; }
    Transform then(const Transform& inner) const {
        const bool mirrored = scale.x * scale.y < 0;
        return {apply(inner.position), rotation + (mirrored ? -inner.rotation : inner.rotation),
                scale * inner.scale};
    }
};

/// An anchored rectangle. Anchors and pivot are shares of the parent's rectangle and of its own.
struct Layout {
    Vec2 anchorMin{0.5F, 0.5F};
    Vec2 anchorMax{0.5F, 0.5F};
    Vec2 pivot{0.5F, 0.5F};
    Vec2 offset{};  ///< From the anchors to the pivot.
    Vec2 extent{};  ///< The size, beyond the span between the anchors.

    bool stretches() const { return anchorMin != anchorMax; }

    /// Stretches over the parent, with the two corners moved by these offsets.
    void fillParent(Vec2 lowerLeft = {}, Vec2 upperRight = {}) {
        anchorMin = {0, 0};
        anchorMax = {1, 1};
        extent = upperRight - lowerLeft;
        offset = lowerLeft + extent * pivot;
    }
};

/// What animations add to an object's own place, so that they never fight the game over it.
struct Pose {
    Transform transform;
    float opacity = 1;
};

}  // namespace quillon
