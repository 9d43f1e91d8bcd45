/*
 * Follows a player from the splash through the daily reward to the home screen, and from there
 * into settings, resets and ratings. Tests about days or restarts start several games on one disk,
 * each closed before the next begins, so only what was saved carries over. The others begin with
 * `kToHome`, which collects the first reward and so leaves 12 hints: the 10 of a new save and 2
 * more.
 */
#include <gmock/gmock.h>

#include "shell/progress.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

using testing::ElementsAre;

constexpr const char* kToHome = "await daily-reward\ntap Collect\ntap received-ok\nexpect-shown home";

TEST(Menu, AFirstStartRunsTheSplashAndTheRewardAndASecondOnlyTheSplash) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    // The second reward is tapped first and must give nothing, so the balance is still 10 when the
    // first is taken.
    TestGame({.disk = disk}).play(R"(
        wait 1.9
        expect-shown splash-name
        await splash-luck
        await splash-brand
        expect-hidden splash-luck
        wait 1.1
        expect-hidden home
        tap daily-reward/2
        expect CurrentCheat 10
        tap daily-reward/1
        expect-text received-text "YOU HAVE RECEIVED 2 CHEATS"
        tap received-ok
        expect-text home-balance 12
        expect-shown login-popup
        expect DailyRewardWeekCheat 04-03-2026)");

    // The reward was collected on the first start and the clock has not moved, so none is due now.
    // Coming home from a level must not bring the splash back.
    TestGame({.disk = disk}).play(R"(
        set FbDone int 2
        wait 5
        expect-hidden daily-reward
        expect-hidden login-popup
        expect-hidden home-login
        tap play
        tap pause
        tap go-home
        expect-shown home
        expect-hidden splash-name)");
}

TEST(Menu, TheRewardsComeInOrderHoweverManyDaysAreMissed) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    std::vector<int> balances;
    for (const std::string date : {"03-04", "03-05", "03-09", "03-10", "04-01", "04-02", "04-03", "04-04"}) {
        TestGame game({.disk = disk, .clock = "2026-" + date + "T10:00:00"});
        game.play(kToHome);
        balances.push_back(game.store().getInt(key::kHints));
    }
    // The rewards are 2, 3, 4, 5, 6, 8 and 10, on top of 10 hints. The gap before 03-09 neither
    // skips one nor starts again, and the eighth visit returns to 2.
    EXPECT_THAT(balances, ElementsAre(12, 15, 19, 24, 30, 38, 48, 50));
}

TEST(Menu, ADamagedRewardDayStillLeavesAWayOut) {
    TestGame game;
    // Far outside the seven rewards, yet one must still be offered and collected, or the player
    // could not get home.
    game.play("set RewardDayCount int 12");
    game.play(kToHome);
    game.play("expect RewardDayCount 2");
}

TEST(Menu, SettingsSurviveARestartAndShowInTheGame) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    {
        TestGame first({.disk = disk});
        first.play(kToHome);
        first.play("tap open-settings\ntap music-switch\ntap vibration-switch\ntap close\nexpect-shown home");
    }
    TestGame({.disk = disk}).play(R"(
        level 2
        tap pause
        tap open-settings
        expect-shown sound-switch/On
        expect-shown music-switch/Off
        expect-shown vibration-switch/Off
        tap sound-switch
        tap music-switch
        expect Sound 0
        expect Music 1)");
}

TEST(Menu, OnlyAConfirmedResetOrReplayStartsAgainAndBothKeepTheHints) {
    const std::pair<const char*, bool> ways[] = {
        {"tap open-settings\ntap reset\ntap reset-confirm", true},
        {"tap open-settings\ntap reset\ntap reset-cancel", false},
        {"tap replay\ntap dialog-1", true},
        {"tap replay\ntap dialog-2", false},
        {"tap replay\ntap dialog-3", false},
        {"tap replay\nscene GamePlay\nframes 1\ntap dialog-1", false},
    };
    for (const auto& [way, resets] : ways) {
        SCOPED_TRACE(way);
        TestGame game;
        game.play(kToHome);
        // None of these is a starting value, so a reset cannot go unnoticed, nor can one that
        // should not have happened.
        game.play("set UnLockLevelNo int 4\nset LifeValue int 2\nset IqTimer float 90");
        game.play(way);
        game.play(resets ? "expect UnLockLevelNo 1\nexpect LifeValue 5\nexpect IqTimer 0"
                         : "expect UnLockLevelNo 4\nexpect LifeValue 2\nexpect IqTimer 90");
        game.play("expect CurrentCheat 12");
    }
}

TEST(Menu, RatingPaysEveryTimeAndLikingOnce) {
    Settings settings;
    settings.set("storeHost", "store.example");
    TestGame game({.settings = settings});
    game.play(kToHome);
    // Each rating pays 10, from 12 to 32, and liking adds 3 once.
    game.play("tap rate-us\ntap rate-us\nexpect CurrentCheat 32\nexpect-hidden notice");
    game.play("tap like\nexpect CurrentCheat 35\nexpect-hidden like\nexpect-shown notice");
    game.play("tap play\ntap pause\ntap open-settings\ntap like\nexpect CurrentCheat 35");

    const std::string page = "https://store.example/store/apps/details?id=com.corvanta.vexlo";
    // Two entries only, as liking opens no page.
    EXPECT_THAT(game.takeEvents("url"), ElementsAre(page, page));
}

}  // namespace
}  // namespace quillon::test
