/*
 * Checks the scroll position on each frame, and at either end stops the scrolling and starts both
 * the timed picture changes and the closing scene.
 */
#pragma once

#include <string>
#include <utility>

#include "engine/widgets/scroll_view.h"
#include "levels/family/mechanics/closing_scene.h"

namespace quillon {

/// Scrolling the sky to either end brings the day, and the vampire on child 3 goes in two stages.
inline void vampireAtDawn(LevelController& level, std::string rightHandler) {
    constexpr float kLeftEnd = 0.01F;
    constexpr float kRightEnd = 0.85F;
    constexpr float kStageSeconds = 1;

    const auto sprites = level.fields().pictures("VampSprites");
    // The first stage queues the second, so the dawn has to start only this one.
    level.on("KillVamp1", [&level, first = sprites.at(0)] {
        level.child(3).setPicture(first);
        level.invoke("KillVamp2", kStageSeconds);
    });
    level.on("KillVamp2", [&level, second = sprites.at(1)] { level.child(3).setPicture(second); });

    auto& sky = level.object("scrollRect").get<ScrollView>();
    // The pictures change after 1 and 2 seconds, so a scene of 3 leaves the last one up for a
    // second.
    const Reaction dawn =
        answerAfterScene(level, std::move(rightHandler), {.seconds = 3 * kStageSeconds, .locksCanvas = true});
    level.eachFrame([&level, &sky, dawn] {
        if (sky.position().x > kLeftEnd && sky.position().x < kRightEnd) return;
        sky.setEnabled(false);
        level.invoke("KillVamp1", kStageSeconds);
        dawn();
    });
}

}  // namespace quillon
