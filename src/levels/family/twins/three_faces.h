#pragma once

#include <string>

#include "levels/family/level_controller.h"

namespace quillon {

/// One press makes a calm face angry, a second makes it cry, and the tears answer the level. The level's
/// fields and handlers begin with `prefix`.
inline void teaseToTears(LevelController& level, const std::string& prefix) {
    static constexpr float kCryingSeconds = 1;
    Node& calm = level.object(prefix + "NormalBabyImage");
    Node& angry = level.object(prefix + "AngryBabyImage");
    Node& crying = level.object(prefix + "CryBabyImage");

    const Reaction answer = level.delayedAnswerOn(prefix + "RightAns", kCryingSeconds);
    level.on(prefix + "BabyImageChange", [&level, &calm, &angry, &crying, answer] {
        if (calm.active()) {
            calm.hide();
            angry.show();
            return;
        }
        angry.hide();
        crying.show();
        level.hide({5});
        answer();
    });
}

}  // namespace quillon
