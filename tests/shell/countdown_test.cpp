/*
 * Drives whole games by script to check the countdown, the first-run defaults and a save that
 * cannot be written. A shared `MemorySave::Disk` stands for the player's storage, so it can
 * outlive one `TestGame` and serve the next.
 */
#include <gtest/gtest.h>

#include "shell/first_run.h"
#include "shell/progress.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

TEST(Countdown, RunsWithoutTouchingTheDisk) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    TestGame game({.disk = disk});
    game.play("level 2");
    // Read after the level has opened, so that writes made on the way in do not count.
    const int writes = disk->writeAttempts;
    // From 600 seconds, 61.5 leave 538.5, which shows as 8 minutes and 58 whole seconds.
    game.play("wait 61.5\nexpect-text time-left 08.58\nexpect tempStr 08.58");
    EXPECT_EQ(disk->writeAttempts, writes);
}

TEST(Countdown, TakenBelowZeroShowsZeroAndFailsTheLevel) {
    TestGame game;
    // About five seconds are left at the tap, so the wrong answer takes the countdown past zero.
    game.play("level 2\nwait 595\ntap horse\nexpect-text time-left 00.00\nexpect-shown flunk");
    EXPECT_EQ(game.store().getString(key::kCountdownText), "00.00");
    game.play("wait 1\nexpect-hidden flunk\nexpect-shown level-failed");
}

TEST(Hud, AStoredLevelWithoutATemplateBecomesTheFirst) {
    for (const char* stored : {"int 0", "int 190", "int -4", "string seven"}) {
        TestGame game;
        game.play("frames 1\nset UnLockLevelNo " + std::string(stored) + "\nscene GamePlay\nwait 3");
        game.play("expect-text counter \"1 of 165\"\nexpect-text time-left 05.00");
        EXPECT_EQ(storedLevel(game.store()), 1) << stored;
    }
}

TEST(FirstRun, WritesItsDefaultsOnce) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    {
        TestGame first({.disk = disk});
        first.play("frames 1\nexpect CurrentCheat 10\nexpect DailyRewardWeekCheat 03-03-2026");
        // Zero differs from the default of 10, so defaults written again on the second start would
        // show.
        first.play("expect After163LevelPopup 0\nset CurrentCheat int 0");
        EXPECT_EQ(installTime(first.store()), first.host().clock.now());
    }
    TestGame({.disk = disk}).play("frames 1\nexpect CurrentCheat 0");
}

TEST(Save, ThatCannotBeWrittenIsMentionedOnceAndPlayGoesOn) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    disk->writable = false;
    TestGame game({.disk = disk});
    game.play(
        "level 2\nexpect-shown notice\nwait 6\ntap snail\nexpect UnLockLevelNo 3\nexpect-hidden notice");
}

}  // namespace
}  // namespace quillon::test
