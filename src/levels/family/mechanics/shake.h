#pragma once

#include "levels/family/level_controller.h"

namespace quillon {

struct ShakeRule {
    float threshold;            ///< In g, above the filtered reading.
    bool ignoresDepth = false;  ///< Only x and y count.
    bool alsoAlongY = false;    ///< A second test, which leaves out the reading's x.
    bool ignoresModal = false;
};

inline constexpr ShakeRule kFirstSeriesShake{.threshold = 2};
inline constexpr ShakeRule kSecondSeriesShake{.threshold = 1.5F, .ignoresDepth = true, .alsoAlongY = true};

/// Detects one shake: a reading that leaps away from its own low-pass filter.
class ShakeDetector : public Mechanic {
public:
    ShakeDetector(LevelController& level, ShakeRule rule, Reaction shaken);

    bool shaken() const { return !isShakeActive_; }
    void update() override;

private:
    ShakeRule rule_;
    Reaction shaken_;
    Vec3 filtered_;
    bool isShakeActive_;
};

}  // namespace quillon
