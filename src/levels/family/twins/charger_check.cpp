#include "levels/family/twins/charger_check.h"

#include <optional>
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
    const std::optional<bool> charging = chargerState();
    if (!charging) return;
    if (!*charging) {
        unplugged_ = true;
        return;
    }
    if (std::exchange(done_, true)) return;
    log::debug("scuccess");
    setAnimating(true);
    // A charger that was in before the level began is not the player's doing, so the picture keeps quiet
    // about it.
    if (unplugged_) level().cue("plugged");
    level().answerAfter(kChargingSeconds, answerHandler_);
}

std::optional<bool> ChargerCheck::chargerState() const {
    try {
        return BatteryLevelPlugin::ischarging(java_);
    } catch (const JavaError& error) {
        // Not an error line, since the next step asks again.
        log::debug(error.what());
        return std::nullopt;
    }
}

void ChargerCheck::setAnimating(bool animating) const {
    level().child(1).get<Animation>().setEnabled(animating);
}

}  // namespace quillon
