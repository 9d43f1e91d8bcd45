#pragma once

#include <string>

#include "levels/family/level_controller.h"

namespace quillon {

/// The four drives that both series ask for, one after the other.
enum class Drive { ToTheMark, Backwards, OnTheCeiling, ThroughTheGate };

/// The level's `carRef` rolls along its own axis while the pedal is held.
class DrivenCar : public Mechanic {
public:
    DrivenCar(LevelController& level, Drive drive, Reaction arrived);

    /// Names the handlers of the pedal's down and up events.
    void pedal(std::string down, std::string up);

    void update() override;

private:
    bool hasArrived() const;

    Drive drive_;
    Reaction arrived_;
    Ref<Node> car_;
    Vec2 carEndPos_{};
    bool isAccOn_ = false;
};

}  // namespace quillon
