#pragma once

#include <functional>
#include <string>
#include <utility>

#include "levels/family/mechanics/drag.h"

namespace quillon {

struct SoupRule {
    Node& tomato;
    Node& pot;
    float distance;
    std::function<void(const Node& vegetable)> added{};
};

/// Two vegetables have to go into the pot. The tomato, being a fruit, is thrown back.
class VegetableSoup : public Mechanic {
public:
    VegetableSoup(LevelController& level, SoupRule rule, Reaction ready)
        : Mechanic(level),
          rule_(std::move(rule)),
          ready_(std::move(ready)),
          tomatoStart_(rule_.tomato.position()) {}

    /// Names the handler of the ingredients' drag events.
    void draggedBy(std::string handlerName) {
        level().on(std::move(handlerName), [this](Node& piece) {
            dragged_ = piece;
            moveToPointer(level(), piece);
        });
    }

    void update() override {
        constexpr int kVegetables = 2;
        if (level().touches().pressed() && !dragged_) tomatoStart_ = rule_.tomato.position();
        if (!level().touches().released() || !dragged_) return;

        Node& piece = *std::exchange(dragged_, {});
        if (distance(piece, rule_.pot) >= rule_.distance) return;
        if (piece.name == "Tameto") {
            piece.setPosition(tomatoStart_);
            return level().LevelWrongAns();
        }
        piece.touchable = false;
        if (rule_.added) rule_.added(piece);
        if (++inPot_ == kVegetables) ready_();
    }

private:
    SoupRule rule_;
    Reaction ready_;
    Vec2 tomatoStart_;
    Ref<Node> dragged_;
    int inPot_ = 0;
};

}  // namespace quillon
