#pragma once

#include <string>

#include "levels/family/level_controller.h"
#include "platform/log.h"

namespace quillon {

/// The chosen number stands on child 8 for a moment before it is judged; five is right. Another choice
/// within that moment takes its place.
inline void chooseFive(LevelController& level, std::string chooseHandler, const std::string& answerHandler) {
    static constexpr float kSuspenseSeconds = 0.5F;
    Node& shown = level.child(8).child(0);

    level.on(std::move(chooseHandler),
             [&level, &shown, &verdict = level.keep(Timer{}), answerHandler](const std::string& number) {
                 shown.setText(number);
                 level.hud().canvasButton().interactable = false;
                 level.cancel(verdict);
                 verdict = level.invoke(answerHandler, kSuspenseSeconds);
             });
    level.on(answerHandler, [&level, &shown] {
        level.hud().canvasButton().interactable = true;
        level.judge(shown.text() == "5", {.show = {1}, .then = [] { log::debug("Hello"); }});
        if (!level.solved()) shown.setText("?");
    });
}

}  // namespace quillon
