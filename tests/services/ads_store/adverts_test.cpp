/*
 * Plays adverts in a test game through short scripts, then reads hints, levels, button states and
 * recorded events to see what an advert paid and what it left alone. A tap on advert-close ends
 * the advert, and most checks hang on what happens around that moment. Tests that span two runs
 * hand the same in-memory disk to both games.
 */
#include <gmock/gmock.h>

#include "shell/keys.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

using testing::ElementsAre;

TEST(ThreeHintVideo, PaysOnClosingAndThenRestsForAQuarterOfAnHour) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    TestGame({.disk = disk}).play(R"(
        level 2
        tap pause
        tap pause-video
        expect CurrentCheat 10
        clock 2026-03-04T11:00:00
        tap advert-close
        expect CurrentCheat 13
        tap received-ok
        tap pause-video
        expect-hidden advert-close)");

    // In another run and another scene, counted from the closing.
    TestGame game({.disk = disk});
    game.play("set DailyRewardWeekCheat string 04-03-2026\nawait home");
    // The video closed at 11:00:00, so the rest ends at 11:15:00: 899 seconds later the button is
    // still off, and 901 seconds later it is on. The order matters too. Going back to 11:10
    // switches it off again, so the end of the rest is not remembered, while a clock set before
    // the closing does not lock the button. The last moment is one second past the closing by time
    // of day but a day later, so the date has to count.
    const std::pair<std::string, bool> moments[] = {{"04T11:00:01", false}, {"04T11:14:59", false},
                                                    {"04T11:15:01", true},  {"04T11:10:00", false},
                                                    {"04T10:59:58", true},  {"05T11:00:01", true}};
    for (const auto& [moment, enabled] : moments) {
        // The frame lets the button take up the new clock before it is read.
        game.play("clock 2026-03-" + moment + "\nframes 1");
        EXPECT_EQ(game.find("home-video").interactable, enabled) << moment;
    }
    // The last moment above left the button enabled, so this tap works and pays three more hints,
    // from 13 to 16.
    game.play("tap home-video\ntap advert-close\nexpect-shown three-hints\nexpect CurrentCheat 16");
}

TEST(ThreeHintVideo, ThatCannotBeHadStartsTheRestAndLeavesTheNextSkipAlone) {
    TestGame game;
    game.play("level 2\nadverts off\ntap pause\ntap pause-video\nexpect-hidden advert-close");
    EXPECT_FALSE(game.find("pause-video").interactable);
    // The first skip finds nothing loaded, and loads the video of the second.
    game.play("adverts on\ntap resume\ntap skip\ntap skip-confirm\nwait 2\nexpect UnLockLevelNo 3");
    // This skip does show a video. Closing it opens level 4, and the hints stay at 10 because a
    // skip pays in progress only.
    game.play(
        "tap skip\ntap skip-confirm\ntap advert-close\nwait 2\nexpect UnLockLevelNo 4\nexpect CurrentCheat "
        "10");
}

TEST(Adverts, ASceneLoadInTheMiddleLosesNoHintsAndMovesNothing) {
    // A game starts with 10 hints. The pause video adds exactly 3, the bonus video an amount that
    // varies, hence the range of 15 to 19, and the other two adverts add nothing. In the last case
    // UnLockLevelNo is put back to 2 before the tap on continue, so that an unwanted advance would
    // show.
    const struct {
        std::string start;
        int level, leastHints, mostHints;
        std::string afterTheAnswer{};  ///< If the level that `start` places is answered first.
    } cases[] = {
        {"level 2\ntap pause\ntap pause-video", 2, 13, 13},
        {"level 3\ntap match\ntap 640,360\ntap bonus-watch", 4, 15, 19},
        {"level 2\ntap skip\ntap skip-confirm", 2, 10, 10},
        {"level 5", 2, 10, 10, "tap 640,360\nset UnLockLevelNo int 2\ntap complete-continue"},
    };
    for (const std::string scene : {"MainMenu", "GamePlay"}) {
        for (const auto& each : cases) {
            SCOPED_TRACE(each.start + " " + scene);
            TestGame game;
            game.play(each.start);
            if (!each.afterTheAnswer.empty()) {
                game.solve();
                game.play(each.afterTheAnswer);
            }
            // The scene changes while the advert is still up, so the advert is closed in a scene
            // other than the one that opened it.
            game.play("scene " + scene + "\nframes 2\ntap advert-close\nwait 2");
            EXPECT_EQ(game.engine().sceneName(), scene);
            EXPECT_EQ(game.store().getInt(key::kLevel), each.level);
            EXPECT_GE(game.store().getInt(key::kHints), each.leastHints);
            EXPECT_LE(game.store().getInt(key::kHints), each.mostHints);
        }
    }
}

TEST(Adverts, ThoseOnDemandShowOnceForEachLoadAndChangeNothing) {
    const std::pair<const char*, const char*> kinds[] = {
        {"RequestInterstitial", "ShowInterstitial"},
        {"LoadDemandOnlyInterstitial", "ShowDemandOnlyInterstitial"},
        {"LoadDemandOnlyRewardedVideo", "ShowDemandOnlyRewardedVideo"},
    };
    for (const auto& [load, show] : kinds) {
        SCOPED_TRACE(show);
        TestGame game;
        game.play("level 2\ntap pause");
        const auto call = [&](const char* name) {
            // Scripts without a handler of this name are passed over, and the frame afterwards
            // lets the effect appear before the caller looks for it.
            for (const auto& script : game.engine().mainCamera()->components()) {
                if (script->handler(name)) script->call(name);
            }
            game.play("frames 1");
        };
        call(show);
        EXPECT_FALSE(game.sees("advert-close"));
        call(load);
        call(show);
        game.play(
            "tap advert-close\nwait 2\nexpect-shown resume\nexpect-hidden received-ok\nexpect CurrentCheat "
            "10");
        // The one load was used up by the showing before, so a second show without a new load must
        // bring nothing.
        call(show);
        EXPECT_FALSE(game.sees("advert-close"));
    }
}

TEST(Banner, IsRequestedOnceARunAndShowsDuringPlayUntilAdvertsAreRemoved) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    {
        TestGame game({.disk = disk});
        game.play("level 2\nexpect-shown advert-banner\ntap pause\ntap go-home\nexpect-hidden advert-banner");
        game.play("tap play\ntap pause\ntap open-settings\ntap remove-ads\ntap purchase-confirm\ntap close");
        game.play("tap go-home\ntap play\nexpect-hidden advert-banner");
        // In order: the request and first showing in level 2, hidden on going home, shown on
        // playing again, and hidden for good by the purchase. The last tap on play adds no event.
        EXPECT_THAT(game.takeEvents("banner"),
                    ElementsAre("requested", "shown", "hidden", "shown", "hidden"));
    }
    TestGame next({.disk = disk});
    next.play("level 2\nexpect isStartBads 0");
    EXPECT_THAT(next.takeEvents("banner"), ElementsAre());
}

}  // namespace
}  // namespace quillon::test
