#include "platform/desktop/motion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace quillon {
namespace {

constexpr int kStepsPerSwing = 8;
constexpr int kStepsPerShake = 3 * kStepsPerSwing;
// The hardest shake that a level asks for is 4 g, and some levels do not look at z.
constexpr Vec3 kShakePeakG{4.5F, 4.5F, 0};
// The steepest tilt that a level asks for is just over 0.3 g.
constexpr float kFullTiltG = 0.35F;
constexpr float kTiltPerStep = 0.125F;
constexpr float kTurnDegreesPerStep = 2;
// Any quicker, and turning the phone over would count as a shake.
constexpr float kGravityShiftGPerStep = 0.04F;
constexpr float kClearPostureG = 0.8F;

constexpr std::array kPostures{Orientation::Portrait,      Orientation::PortraitUpsideDown,
                               Orientation::LandscapeLeft, Orientation::LandscapeRight,
                               Orientation::FaceUp,        Orientation::FaceDown};

// The stage is upright in landscape left.
Vec3 gravityOf(Orientation posture) {
    switch (posture) {
        case Orientation::Portrait: return {1, 0, 0};
        case Orientation::PortraitUpsideDown: return {-1, 0, 0};
        case Orientation::LandscapeLeft: return {0, -1, 0};
        case Orientation::LandscapeRight: return {0, 1, 0};
        case Orientation::FaceDown: return {0, 0, 1};
        default: return {0, 0, -1};
    }
}

Vec3 movedTowards(Vec3 from, Vec3 to, float limit) {
    const float distance = glm::distance(from, to);
    return distance <= limit ? to : from + (to - from) * (limit / distance);
}

}  // namespace

void Motion::press(Key key) {
    held_.insert(key);
    // Started here so that a tap which is over before the next step still shakes.
    if (key == Key::Shake && shakeStepsLeft_ == 0) shakeStepsLeft_ = kStepsPerShake;
}

void Motion::pose(Orientation posture) {
    posture_ = posture;
    posed_ = true;
}

void Motion::unpose() {
    const Orientation natural = sensedPosture_ == Orientation::Unknown ? Orientation::FaceUp : sensedPosture_;
    // Quietly: the player did not ask for it, so the small phone does not act it out.
    posture_ = natural;
}

void Motion::sense(Vec3 reading) {
    sensed_ = reading;
    for (const Orientation posture : kPostures) {
        if (posture != sensedPosture_ && glm::dot(reading, gravityOf(posture)) > kClearPostureG) {
            posture_ = sensedPosture_ = posture;
            return;
        }
    }
}

void Motion::step() {
    if (shakeStepsLeft_ > 0) --shakeStepsLeft_;
    if (shakeStepsLeft_ == 0 && held_.contains(Key::Shake)) shakeStepsLeft_ = kStepsPerSwing;

    gravity_ = movedTowards(gravity_, gravityOf(posture_), kGravityShiftGPerStep);
    tilt_ += std::clamp(axis(Key::TiltLeft, Key::TiltRight) - tilt_, -kTiltPerStep, kTiltPerStep);
    const float turn = axis(Key::TurnLeft, Key::TurnRight);
    heading_ = std::fmod(heading_ + turn * kTurnDegreesPerStep + 360, 360.0F);

    if (std::exchange(posed_, false)) {
        activity_ = Activity::Posing;
    } else if (shakeStepsLeft_ > 0) {
        activity_ = Activity::Shaking;
    } else if (turn != 0) {
        activity_ = Activity::Turning;
    } else {
        activity_ = tilt_ != 0 ? Activity::Tilting : Activity::Still;
    }
}

Vec3 Motion::acceleration() const {
    return sensed_.value_or(gravity_) + Vec3{tilt_ * kFullTiltG, 0, 0} + kShakePeakG * swing();
}

float Motion::swing() const {
    return std::sin(glm::radians(360.0F * static_cast<float>(shakeStepsLeft_) / kStepsPerSwing));
}

float Motion::axis(Key negative, Key positive) const {
    return static_cast<float>(held_.contains(positive)) - static_cast<float>(held_.contains(negative));
}

}  // namespace quillon
