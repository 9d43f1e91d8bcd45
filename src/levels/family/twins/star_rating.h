/*
 * Ties two named handlers together: a tap either starts the closing scene or shows a notice, which
 * the other handler hides after a delay.
 */
#pragma once

#include <string>

#include "engine/parsing.h"
#include "levels/family/mechanics/closing_scene.h"

namespace quillon {

struct RatingHandlers {
    std::string tap;
    std::string hideNotice;
    std::string right;
};

/// Buttons named "1" to "5" light that many stars. Too few bring the notice on child 1, and cost nothing.
inline void starRating(LevelController& level, const RatingHandlers& handlers) {
    constexpr int kEnoughStars = 4;
    constexpr float kNoticeSeconds = 1.5F;
    constexpr float kPleasedSeconds = 1.2F;

    const Reaction pleased =
        answerAfterScene(level, handlers.right, {.seconds = kPleasedSeconds, .locksCanvas = true});
    level.on(handlers.hideNotice, [&level] { level.hide({1}); });
    level.on(handlers.tap, [&level, pleased, hideNotice = handlers.hideNotice,
                            stars = level.fields().objects("MStar")](Node& button) {
        // A name that is not a number becomes 0, and the range check below then turns it away.
        const int count = parseNumber<int>(button.name).value_or(0);
        if (level.solved() || count < 1 || count > std::ssize(stars)) return;
        for (int star = 0; star < count; ++star) stars[star]->show();
        // With 4 wanted, a tap on "3" shows the notice for 1.5 seconds, and one on "4" starts the
        // scene.
        if (count >= kEnoughStars) return pleased();
        level.show({1});
        level.invoke(hideNotice, kNoticeSeconds);
    });
}

}  // namespace quillon
