/*
 * Decides how a level of this series ends and how its lives are counted. leave looks the level up
 * among the badge levels, and either finishes with CompleteLevelAns or opens the level-complete
 * path with a badge number.
 */
#include "levels/series_b/second_series_controller.h"

#include <algorithm>
#include <array>

#include "engine/parsing.h"
#include "platform/log.h"
#include "shell/first_run.h"
#include "shell/progress.h"

namespace quillon {
namespace {

/// A level's place in this list is its badge.
constexpr std::array kBadgeLevels{6,  12,  18,  26,  34,  42,  48,  54,  60,  65,  70,  75,  80,  85, 90,
                                  95, 101, 106, 114, 120, 125, 130, 135, 140, 145, 150, 155, 160, 165};

}  // namespace

void SecondSeriesController::wire() {
    LevelController::wire();
    on("CompleteAns", [this] { CompleteLevelAns(); });
}

void SecondSeriesController::leave() {
    const auto* badge = std::ranges::find(kBadgeLevels, number());
    if (badge == kBadgeLevels.end()) return CompleteLevelAns();

    // The position counts from zero, so level 18 gives badge 2.
    leaveForLevelComplete(static_cast<int>(badge - kBadgeLevels.begin()));
    if (number() == kLastLevel) hud().isGameComplate = true;
    // Badge 0, at level 6, brings no request to rate.
    if (badge != kBadgeLevels.begin()) askForRating();
}

void SecondSeriesController::askForRating() {
    if (const auto installed = installTime(store())) {
        const auto played = engine().platform().clock.now() - *installed;
        log::debug("time find  " + std::to_string(std::chrono::floor<std::chrono::minutes>(played).count()));
    }
    if (store().getInt(key::kRated) == 0) hud().rateUsPanel->show();
}

int SecondSeriesController::livesBeforeMistake() const {
    const int stored = LevelController::livesBeforeMistake();
    // Text that does not parse as a number falls back to the stored count.
    return rules_.readsLivesFromHud ? parseNumber<int>(hud().livesText().text()).value_or(stored) : stored;
}

void SecondSeriesController::onOutOfLives() {
    if (rules_.outOfLivesStopsCountdown) hud().isIQpause = false;
}

}  // namespace quillon
