#pragma once

#include <utility>

#include "levels/family/level_controller.h"
#include "levels/family/mechanics/turn_counter.h"
#include "platform/log.h"

namespace quillon {

/// One whole turn of the phone, anticlockwise like a plate on a table. The dial fills as it goes round.
/// Turning the other way fills nothing, but each third of a turn that way cues `turned-back`.
class CompassTurn : public Mechanic {
public:
    CompassTurn(LevelController& level, Node& dial, Reaction turned)
        : Mechanic(level),
          dial_(dial),
          turn_(level.device().heading()),
          backwards_(-level.device().heading()),
          turned_(std::move(turned)) {}

    void update() override {
        // A compass in a steady hand wanders this much.
        constexpr float kJitterDegrees = 10;
        if (level().modalOpen()) return;
        const float heading = level().device().heading();
        turn_.follow(heading);
        backwards_.follow(-heading);
        constexpr float kBackwardsDegrees = 120;
        if (backwards_.degrees() > kBackwardsDegrees) {
            backwards_ = TurnCounter(-heading);
            level().cue("turned-back");
        }

        const float degrees = turn_.degrees();
        dial_->look.radialFill = degrees > kJitterDegrees ? std::min(degrees / kFullTurnDegrees, 1.0F) : 0;
        if (degrees <= kFullTurnDegrees) return;
        log::debug("OneComplate");
        turned_();
    }

private:
    Ref<Node> dial_;
    TurnCounter turn_;
    TurnCounter backwards_;
    Reaction turned_;
};

}  // namespace quillon
