/*
 * Chooses where to go on leaving a level: to the bonus offer if there is one and it has not been
 * taken, through the ordinary completion inside a block, or to the level-complete screen at a
 * block's end.
 */
#include "levels/series_a/first_series_controller.h"

#include "shell/progress.h"

namespace quillon {
namespace {

constexpr int kLastBeginnerLevel = 25;

/// Children of the level-complete screen.
enum ScreenPart { kFirstBeginnerPart = 2, kSecondBeginnerPart = 3, kBlockTitle = 5, kRunTitle = 8 };

}  // namespace

void FirstSeriesController::leave() {
    const int level = number();
    if (offersBonus(level) && store().getInt(key::bonusTaken(level)) == 0) {
        return leaveFor(*hud().After3IQPopupScreenRef);
    }
    if (level % kLevelsPerBlock != 0) return CompleteLevelAns();

    const Node& screen = *hud().LevelCompleteref;
    if (level <= kLastBeginnerLevel) {
        screen.child(kFirstBeginnerPart).show();
        screen.child(kSecondBeginnerPart).show();
    }
    if (level == kLastLevel) {
        screen.child(kBlockTitle).hide();
        screen.child(kRunTitle).show();
    }
    // Blocks are counted from 0: with five levels to a block, level 25 gives 25 / 5 - 1 = 4.
    leaveForLevelComplete(level / kLevelsPerBlock - 1);
}

}  // namespace quillon
