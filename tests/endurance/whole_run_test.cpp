/*
 * Plays whole runs by script, from a fresh install or from the last numbered level, until the
 * unlocked level is back at 1. One Presses tally travels through playThrough and goOn, and in the
 * first two tests its counts are compared at the end with the screens a full run must pass.
 */
#include <gtest/gtest.h>

#include "shell/progress.h"
#include "support/runs.h"

namespace quillon::test {
namespace {

/// Through the splash, the first daily reward and the menu.
void startFromAFreshInstall(TestGame& game) {
    game.play(R"(
        await daily-reward
        tap daily-reward/1
        await received-ok
        tap received-ok
        tap login-later
        tap play
        await counter)");
}

TEST(WholeRun, TheFirstSeriesGoesFromAFreshInstallRoundToItsFirstLevel) {
    TestGame game;
    Presses presses;
    startFromAFreshInstall(game);
    // Read after the start-up, so whatever the daily reward gave is already in the baseline and
    // the bounds below measure the run alone.
    const int hints = game.store().getInt(key::kHints);

    playThrough(game, kLastLevel, presses);
    game.play("expect UnLockLevelNo 1\nexpect-text HUD/counter \"1 of 165\"");
    EXPECT_EQ(presses["complete-continue"], 33);
    EXPECT_EQ(presses["received-ok"], 33);
    EXPECT_EQ(presses["advert-close"], 66);
    EXPECT_EQ(presses["offer-decline"], 32);
    // Allows 5 to 9 hints for each of the 33 received-ok presses, so the gain must lie between 165
    // and 297.
    EXPECT_GE(game.store().getInt(key::kHints), hints + 33 * 5);
    EXPECT_LE(game.store().getInt(key::kHints), hints + 33 * 9);
}

TEST(WholeRun, TheSecondSeriesGoesFromAFreshInstallToTheCreditsAndTheMenu) {
    TestGame game({.series = "b"});
    Presses presses;
    startFromAFreshInstall(game);

    playThrough(game, kLastLevel, presses);
    game.play("tap credits-home\nawait play\nexpect UnLockLevelNo 1");
    EXPECT_EQ(presses["complete-continue"], 29);
    EXPECT_EQ(presses["rate-later"], 28);
    EXPECT_EQ(presses["offer-decline"], 27);
    EXPECT_EQ(presses["received-ok"], 0);
}

TEST(WholeRun, ASkipAtTheLastLevelOfEitherSetLeadsThroughTheExtraLevelsToTheFirst) {
    for (const char* series : {"a", "b"}) {
        TestGame game({.series = series});
        Presses presses;
        // Skipping level 165 has to unlock 166, past the last numbered level, before the run wraps
        // to 1.
        game.play("level 165\ntap skip\nwait 0.3\ntap skip-confirm");
        goOn(game, presses);
        game.play("expect UnLockLevelNo 166");

        playThrough(game, kHighestLevel, presses);
        game.play("expect UnLockLevelNo 1\nexpect-text HUD/counter \"1 of 165\"");
    }
}

}  // namespace
}  // namespace quillon::test
