#pragma once

#include <string>
#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// What the player watches between solving a level and its answer card.
struct ClosingScene {
    float seconds;
    std::string cue = "solved";
    bool locksCanvas = false;  ///< The canvas button is off while it lasts.
};

/// Names the handler that answers the level, and returns what starts the scene that leads up to it.
inline Reaction answerAfterScene(LevelController& level, std::string handlerName, ClosingScene scene,
                                 Answer answer = {}) {
    level.on(handlerName, [&level, answer = std::move(answer)] {
        level.hud().canvasButton().interactable = true;
        level.rightAnswer(answer);
    });
    return [&level, handlerName = std::move(handlerName), scene = std::move(scene)] {
        if (level.solved()) return;
        if (scene.locksCanvas) level.hud().canvasButton().interactable = false;
        level.cue(scene.cue);
        level.answerAfter(scene.seconds, handlerName);
    };
}

}  // namespace quillon
