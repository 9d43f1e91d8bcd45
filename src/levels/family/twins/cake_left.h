#pragma once

#include <utility>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// The cake slides along its table, and has to be let go at the left edge of the stage.
class CakeLeft : public DraggedPiece {
public:
    CakeLeft(LevelController& level, Node& cake, Reaction success)
        : DraggedPiece(level, cake, {.distance = 200, .axis = Axis::Horizontal, .returns = false},
                       std::move(success)) {}

private:
    bool lands(Node& piece, Vec2 /*start*/, const DragRule& rule) override {
        return piece.position().x < rule.distance;
    }
};

}  // namespace quillon
