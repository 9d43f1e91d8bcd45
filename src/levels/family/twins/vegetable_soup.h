/*
 * Tests each dropped piece by its distance from the pot, and runs `ready` at the second vegetable
 * that lands there.
 */
#pragma once

#include <functional>
#include <utility>

#include "levels/family/mechanics/dropped_pieces.h"

namespace quillon {

// The nodes are held by reference and must outlive the rule; `added` may stay empty.
struct SoupRule {
    Node& tomato;
    Node& pot;
    float distance;
    std::function<void(const Node& vegetable)> added{};
};

/// Two vegetables have to go into the pot. The tomato, being a fruit, is thrown back.
class VegetableSoup : public DroppedPieces {
public:
    VegetableSoup(LevelController& level, SoupRule rule, Reaction ready)
        : DroppedPieces(level),
          rule_(std::move(rule)),
          ready_(std::move(ready)),
          tomatoStart_(rule_.tomato.position()) {}

    void update() override {
        // Noted before the base class handles the press, so that a rejected tomato returns to
        // where this drag began.
        if (level().touches().pressed() && !dragging()) tomatoStart_ = rule_.tomato.position();
        DroppedPieces::update();
    }

private:
    static constexpr int kVegetables = 2;

    void dropped(Node& piece) override {
        if (distance(piece, rule_.pot) >= rule_.distance) return;
        if (piece.name == "Tameto") {
            piece.setPosition(tomatoStart_);
            return level().LevelWrongAns();
        }
        // Keeps a vegetable in the pot from being dropped and counted again.
        piece.touchable = false;
        if (rule_.added) rule_.added(piece);
        if (++inPot_ == kVegetables) ready_();
    }

    SoupRule rule_;
    Reaction ready_;
    Vec2 tomatoStart_;
    int inPot_ = 0;
};

}  // namespace quillon
