/*
 * Runs a cycle of one dark second and one second with a random lamp, and judges a tap by whether
 * green is lit at that moment.
 */
#include "levels/family/twins/traffic_light.h"

#include "platform/random.h"

namespace quillon {

namespace {

constexpr int kLampsChild = 2;
constexpr int kGreenLamp = 2;
constexpr float kDarkSeconds = 1;
constexpr float kCycleSeconds = 2;
constexpr float kGreenSeconds = 0.8F;

}  // namespace

TrafficLight::TrafficLight(LevelController& level, std::string tapHandler, std::string greenOffHandler)
    : Mechanic(level), greenOffHandler_(std::move(greenOffHandler)) {
    level.on(std::move(tapHandler), [this, &level] { level.judge(green_); });
    level.on(greenOffHandler_, [this] { switchOff(); });
}

void TrafficLight::update() {
    if (cycleSeconds_ >= kCycleSeconds) {
        // Has to come before the reset, because switchOff() finds the lamp to hide through lamp_.
        switchOff();
        lamp_.reset();
        cycleSeconds_ = 0;
        return;
    }
    // lamp_ stays set when green goes out early, so no second lamp is chosen in the same cycle.
    if (cycleSeconds_ >= kDarkSeconds && !lamp_) switchOn();
    cycleSeconds_ += level().engine().frameTime();
}

void TrafficLight::switchOn() {
    lamp_ = level().engine().platform().random.between(0, kGreenLamp);
    level().child(kLampsChild).child(*lamp_).show();
    green_ = lamp_ == kGreenLamp;
    if (green_) level().invoke(greenOffHandler_, kGreenSeconds);
}

void TrafficLight::switchOff() {
    if (lamp_) level().child(kLampsChild).child(*lamp_).hide();
    green_ = false;
}

}  // namespace quillon
