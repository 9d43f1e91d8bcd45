#pragma once

#include <string>

#include "engine/widgets/scroll_view.h"
#include "levels/family/level_controller.h"

namespace quillon {

/// The camera's shutter. The viewfinder, in child 1, must be at the very bottom; child 2 is the flash.
inline Reaction seaBedPhoto(LevelController& level, const std::string& answerName) {
    constexpr float kBottomShare = 0.01F;
    constexpr float kFlashSeconds = 1;
    const Reaction answer = level.delayedAnswerOn(answerName, kFlashSeconds, {.hide = {2}});
    return [&level, answer] {
        if (level.solved()) return;
        if (level.child(1).child(0).get<ScrollView>().position().y > kBottomShare)
            return level.LevelWrongAns();
        level.show({2});
        answer();
    };
}

}  // namespace quillon
