#include "levels/family/twins/charger_check.h"

#include <utility>

#include "engine/widgets/animation.h"
#include "levels/family/mechanics/battery_level_plugin.h"
#include "platform/log.h"

namespace quillon {
namespace {

constexpr float kChargingSeconds = 8;

}  // namespace

ChargerCheck::ChargerCheck(LevelController& level, Java& java, std::string answerHandler)
    : Mechanic(level), java_(java), answerHandler_(std::move(answerHandler)) {
    level.answerOn(answerHandler_, {.then = [this] { setAnimating(false); }});
}

void ChargerCheck::update() {
    if (!charging()) return;
    log::debug("scuccess");
    setAnimating(true);
    level().cue("charging");
    level().answerAfter(kChargingSeconds, answerHandler_);
}

bool ChargerCheck::charging() const {
    try {
        return BatteryLevelPlugin::ischarging(java_);
    } catch (const JavaError& error) {
        // Not an error line, since the next step asks again.
        log::debug(error.what());
        return false;
    }
}

void ChargerCheck::setAnimating(bool animating) const {
    level().child(1).get<Animation>().setEnabled(animating);
}

}  // namespace quillon
