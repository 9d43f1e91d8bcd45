#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "levels/family/level_controller.h"

namespace quillon {

/// A straight cut from where the primary pointer went down to where it lifted.
struct Stroke {
    Vec2 from;
    Vec2 to;
    std::vector<Node*> hits;  ///< The level's colliders that it crosses, nearest first.

    bool firstHits(std::string_view name) const { return !hits.empty() && hits.front()->name == name; }
};

/// Reports each stroke, for the levels where ropes are cut.
class Strokes : public Mechanic {
public:
    Strokes(LevelController& level, std::function<void(const Stroke&)> cut)
        : Mechanic(level), cut_(std::move(cut)) {}

    void update() override {
        const Touches& touches = level().touches();
        if (touches.pressed()) from_ = touches.position();
        if (!touches.released() || !from_) return;
        const Vec2 from = *std::exchange(from_, std::nullopt);
        cut_({from, touches.position(), castRay(level().node(), from, touches.position())});
    }

private:
    std::function<void(const Stroke&)> cut_;
    std::optional<Vec2> from_;
};

}  // namespace quillon
