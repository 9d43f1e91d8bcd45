/*
 * Each update moves the filtered acceleration a small step towards the new reading and reacts if
 * the two still lie a threshold apart; the first detection that counts turns the detector off.
 */
#include "levels/family/mechanics/shake.h"

namespace quillon {

namespace {

/// One step of a filter that is one second wide.
constexpr float kFilterFactor = kStepSeconds;

}  // namespace

ShakeDetector::ShakeDetector(LevelController& level, ShakeRule rule, Reaction shaken)
    : Mechanic(level),
      rule_(rule),
      shaken_(std::move(shaken)),
      filtered_(level.device().acceleration()),
      isShakeActive_(level.fields().flag("isShakeActive", true)) {}

void ShakeDetector::update() {
    Vec3 reading = level().device().acceleration();
    if (rule_.ignoresDepth) reading.z = 0;
    filtered_ = glm::mix(filtered_, reading, kFilterFactor);

    const auto leaps = [this](Vec3 change) {
        // Comparing squares spares the root: a threshold of 1.5 needs a squared change of at least
        // 2.25.
        return glm::dot(change, change) >= rule_.threshold * rule_.threshold;
    };
    const Vec3 alongY = Vec3{0, reading.y, 0} - glm::mix(filtered_, reading, kFilterFactor);
    const bool detected = leaps(reading - filtered_) || (rule_.alsoAlongY && leaps(alongY));
    // A leap that comes while a modal blocks it is dropped, not saved for later.
    if (!detected || !isShakeActive_ || (level().modalOpen() && !rule_.ignoresModal)) return;
    // Turned off first, so that the reaction already finds shaken() true.
    isShakeActive_ = false;
    shaken_();
}

}  // namespace quillon
