#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/closing_scene.h"

namespace quillon {

/// What follows once the lens is in place: the fire on child 3, and then the answer.
inline Reaction burningGrass(LevelController& level, std::string burnHandler, std::string rightHandler) {
    constexpr float kKindlingSeconds = 0.5F;
    level.on(burnHandler, [&level] { level.show({3}); });
    const Reaction scene =
        answerAfterScene(level, std::move(rightHandler), {.seconds = 2 * kKindlingSeconds});
    return [&level, scene, burnHandler = std::move(burnHandler)] {
        level.invoke(burnHandler, kKindlingSeconds);
        scene();
    };
}

}  // namespace quillon
