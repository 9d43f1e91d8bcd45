#pragma once

#include <string>
#include <utility>

#include "levels/family/level_controller.h"
#include "levels/family/mechanics/drag.h"

namespace quillon {

/// Five drops on one target answer. A piece that is let go anywhere else stays there, and costs a life.
class FiveDrops : public Mechanic {
public:
    FiveDrops(LevelController& level, Node& target, float reach, Reaction done)
        : Mechanic(level), target_(target), reach_(reach), done_(std::move(done)) {}

    /// Names the handler of the pieces' drag events.
    void draggedBy(std::string handlerName) {
        level().on(std::move(handlerName), [this](Node& piece) {
            dragged_ = piece;
            moveToPointer(level(), piece);
        });
    }

    void update() override {
        if (!dragged_ || !level().touches().released()) return;
        Node& piece = *std::exchange(dragged_, {});
        if (distance(piece, *target_) >= reach_) return level().LevelWrongAns();
        piece.setPosition(target_->position());
        level().cue("dropped");
        if (++drops_ == kDropsWanted) done_();
    }

private:
    static constexpr int kDropsWanted = 5;

    Ref<Node> target_;
    float reach_;
    Reaction done_;
    Ref<Node> dragged_;
    int drops_ = 0;
};

}  // namespace quillon
