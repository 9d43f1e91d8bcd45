/*
 * Handles taps on a red button and a word through one handler that tells them apart by node name.
 * The first red press arms the level, and the word launches only once it is armed; nothing disarms
 * it again.
 */
#pragma once

#include <string>
#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

enum class SecondRedPress { IsImpossible, IsWrong };

/// The red button, and then the word "circle".
inline void pressRedThenCircle(LevelController& level, std::string tapHandler, SecondRedPress again,
                               Reaction launch) {
    level.on(std::move(tapHandler),
             [&level, again, launch = std::move(launch), &armed = level.keep(false)](Node& tapped) {
                 if (tapped.name == "redbtn") {
                     // The exchange returns the old value, so the first press arms without penalty
                     // and a later one is wrong.
                     if (std::exchange(armed, true)) level.LevelWrongAns();
                     // With IsImpossible the button goes dead after its first press, so a second
                     // never gets here.
                     tapped.interactable = again == SecondRedPress::IsWrong;
                 } else if (tapped.name == "circleTxt") {
                     armed ? launch() : level.LevelWrongAns();
                 }
             });
}

}  // namespace quillon
