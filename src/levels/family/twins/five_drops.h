#pragma once

#include <utility>

#include "levels/family/mechanics/dropped_pieces.h"

namespace quillon {

/// Five drops on one target answer. A piece that is let go anywhere else stays there, and costs a life.
class FiveDrops : public DroppedPieces {
public:
    FiveDrops(LevelController& level, Node& target, float reach, Reaction done)
        : DroppedPieces(level), target_(target), reach_(reach), done_(std::move(done)) {}

private:
    static constexpr int kDropsWanted = 5;

    void dropped(Node& piece) override {
        if (distance(piece, *target_) >= reach_) return level().LevelWrongAns();
        piece.setPosition(target_->position());
        level().cue("dropped");
        if (++drops_ == kDropsWanted) done_();
    }

    Ref<Node> target_;
    float reach_;
    Reaction done_;
    int drops_ = 0;
};

}  // namespace quillon
