/*
 * Moves a level's car along its own axis while a pedal is held, and reports when the drive is
 * over. The pedal handlers only set isAccOn_; update() takes the step and then tests the position.
 * The drive given at construction settles the direction, the posture needed and the end test.
 */
#include "levels/family/twins/driven_car.h"
#include "platform/log.h"

#include <utility>

namespace quillon {
namespace {

constexpr float kUnitsPerStep = 4;
constexpr float kAtTheMarkUnits = 18;
constexpr float kGarageX = 190;
constexpr float kCaveMouthX = 900;
constexpr float kCourtyardX = 300;

bool goesLeft(Drive drive) {
    return drive == Drive::Backwards || drive == Drive::ThroughTheGate;
}

bool needsUpsideDown(Drive drive) {
    return drive == Drive::OnTheCeiling || drive == Drive::ThroughTheGate;
}

}  // namespace

DrivenCar::DrivenCar(LevelController& level, Drive drive, Reaction arrived)
    : Mechanic(level), drive_(drive), arrived_(std::move(arrived)), car_(level.object("carRef")) {
    // Only ToTheMark compares against carEndPos_. The two upside-down drives leave it at zero, so
    // their levels need no carEndRef.
    if (!needsUpsideDown(drive)) carEndPos_ = level.object("carEndRef").position();
}

void DrivenCar::pedal(std::string down, std::string up) {
    level().on(std::move(down), [this] {
        // Posture is read once per press, so turning the phone with the pedal down neither starts
        // nor stops the car.
        const bool upsideDown = level().device().orientation() == Orientation::PortraitUpsideDown;
        isAccOn_ = upsideDown || !needsUpsideDown(drive_);
        if (!isAccOn_) log::debug("Nothing Happned");
        level().cue(isAccOn_ ? "driving" : "stalled");
    });
    level().on(std::move(up), [this] { isAccOn_ = false; });
}

void DrivenCar::update() {
    const Vec2 step{goesLeft(drive_) ? -kUnitsPerStep : kUnitsPerStep, 0};
    // The step follows the car's own slope: unscaled and tilted by 30 degrees, 4 units become
    // about 3.5 across and 2 up or down.
    if (isAccOn_) car_->setPosition(car_->toStage().apply(step));
    // Tested with the pedal up as well, so arrived_ runs on each update that finds the car past
    // its mark.
    if (!hasArrived()) return;
    if (drive_ == Drive::Backwards) log::debug("CarEnter");
    if (drive_ == Drive::OnTheCeiling) log::debug("Here");
    arrived_();
}

bool DrivenCar::hasArrived() const {
    const Vec2 car = car_->position();
    switch (drive_) {
        case Drive::ToTheMark: return glm::distance(car, carEndPos_) < kAtTheMarkUnits;
        case Drive::Backwards: return car.x < kGarageX;
        case Drive::OnTheCeiling: return car.x >= kCaveMouthX;
        case Drive::ThroughTheGate: return car.x <= kCourtyardX;
    }
    return false;
}

}  // namespace quillon
