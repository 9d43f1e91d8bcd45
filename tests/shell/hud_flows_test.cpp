/*
 * Plays the screens around a level through the same scripts a player's taps would follow, and
 * checks what each costs in time, hints, lives and progress. Most tests open a level, reach a
 * panel or an answer, leave it, and then compare the store with what is on show. The countdown is
 * read straight from the HUD, whose fields a few tests also set to reach states that would take
 * long to play to. The last group follows the next level from its preparation behind the answer to
 * its placing.
 */
#include <gmock/gmock.h>

#include <set>

#include "engine/painter.h"
#include "engine/parsing.h"
#include "shell/hints.h"
#include "shell/progress.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

/// The seconds that the countdown loses while `script` is played.
float secondsLost(TestGame& game, std::string_view script) {
    const float before = game.hud().CounterTime;
    game.play(script);
    return before - game.hud().CounterTime;
}

TEST(Panels, HoldTheCountdownAndTheSensorsUntilTheyAreLeft) {
    const std::pair<const char*, const char*> visits[] = {
        {"tap pause", "tap resume"},
        {"tap pause\ntap open-settings", "tap close\ntap resume"},
        {"tap pause\ntap rate-us", "tap rate-later\ntap resume"},
        {"tap pause\ntap pause-video", "tap advert-close\ntap received-ok\ntap resume"},
        {"tap pause\ntap open-shop\ntap buy-40\ntap purchase-cancel", "tap close\ntap resume"},
        {"tap hint", "tap close"},
        {"tap hint\ntap show-answer", "tap price-no"},
        {"tap hint\ntap show-answer\ntap price-yes", "tap 640,360"},
        {"set CurrentCheat int 0\ntap hint\ntap show-answer\ntap price-yes", "tap store-back"},
        {"set CurrentCheat int 0\ntap hint\ntap show-answer\ntap price-yes\ntap offer-600\ntap "
         "purchase-confirm",
         "tap price-no"},
        {"tap skip", "tap skip-cancel"},
    };
    // A new game for each visit keeps a panel that fails to let go from spoiling the next case.
    // The wait inside the panel must cost exactly nothing, while the one after it may be off by a
    // few steps. The snail at the end is the right answer to level 2, so it also proves that
    // touches reach the level again, and five lives prove that no closing tap fell through as a
    // wrong answer.
    for (const auto& [open, leave] : visits) {
        SCOPED_TRACE(open);
        TestGame game;
        game.play("level 2");
        game.play(open);
        EXPECT_EQ(secondsLost(game, "wait 4"), 0);
        EXPECT_TRUE(game.hud().isCheatActive);
        game.play(leave);
        EXPECT_NEAR(secondsLost(game, "wait 4"), 4, 0.05);
        EXPECT_FALSE(game.hud().isCheatActive);
        game.play("tap snail\nexpect UnLockLevelNo 3\nexpect LifeValue 5");
    }
}

TEST(Panels, APurchaseThatAsksForTheCountdownGetsItUntilTheAnswerShows) {
    TestGame game;
    game.play("level 2\nset CurrentCheat int 0\ntap hint\ntap show-answer\ntap price-yes\ntap offer-140");
    game.play("tap purchase-confirm\nexpect IsSomethigDone 0\nexpect-hidden store-offer");
    EXPECT_NEAR(secondsLost(game, "wait 4"), 4, 0.05);
    // The purchase brings 140 hints and the answer costs 3, which leaves 137. From here the answer
    // is on show and holds the countdown again.
    game.play("tap price-yes\nexpect CurrentCheat 137");
    EXPECT_EQ(secondsLost(game, "wait 4"), 0);
    game.play("tap 640,360");
    EXPECT_NEAR(secondsLost(game, "wait 4"), 4, 0.05);
    EXPECT_FALSE(game.hud().isCheatActive);
}

TEST(Panels, LeaveTheFirstLevelsCountdownStanding) {
    TestGame game;
    // Level 1 does not count down by itself, so 05.00 must stay even after the panels are closed.
    // A shake is its answer, and one made behind the pause panel must not count.
    game.play("level 1");
    EXPECT_EQ(secondsLost(game, R"(
        tap pause
        shake
        expect-text paused-time-left 05.00
        tap resume
        tap hint
        tap show-answer
        tap price-yes
        tap 640,360
        wait 2
        expect-hidden answer-card
        expect UnLockLevelNo 1)"),
              0);
}

TEST(Hint, IsPaidOnceAndThenShowsForNothing) {
    TestGame game;
    // Two hints do not cover the price of 3, so the shop offer opens and the balance stays at 2.
    // With exactly 3 the purchase goes through and leaves 0. The horse is a wrong answer at this
    // level, so keeping five lives shows that the tap only closed the explanation. The second
    // visit must show the answer at a balance of 0, without asking for a price.
    game.play(R"(
        level 2
        set CurrentCheat int 2
        tap hint
        tap show-answer
        expect-text price 3
        tap price-yes
        expect-shown store-offer
        expect CurrentCheat 2
        await store-back
        tap store-back
        set CurrentCheat int 3
        tap hint
        tap show-answer
        tap price-yes
        expect CurrentCheat 0
        expect-hidden prompt
        tap horse
        expect LifeValue 5
        level 2
        tap hint
        tap show-answer
        expect CurrentCheat 0)");
    EXPECT_EQ(game.find("explanation").text(), game.hud().RightAns.explanation(2));
    const auto bought = split(game.store().getString(key::kBoughtAnswers), ',');
    EXPECT_EQ(bought.size(), 190U);
    EXPECT_EQ(std::ranges::count(bought, "1"), 1);
    // Entries are counted from zero, so level 2 is at index 1.
    EXPECT_EQ(bought[1], "1");
}

TEST(Hint, HasAFontOfItsOwnAtOneLevel) {
    TestGame game;
    // Both levels are played on one game, 47 first, so the weight must also go back to regular
    // afterwards.
    for (const auto& [level, changed] : {std::pair{"47", true}, {"48", false}}) {
        game.play("level " + std::string(level) + "\ntap hint\ntap show-answer\ntap price-yes");
        EXPECT_EQ(game.find("explanation").look.text->weight != kRegularWeight, changed) << level;
    }
}

TEST(Hint, DamagedOrShortListsStillGiveAPriceAndAPlace) {
    Store store(std::make_unique<MemorySave>());
    std::string ones = "1";
    // Gives one entry fewer than there are levels, so that whatever is appended below becomes the
    // price of the last level.
    for (int level = 2; level < kLastLevel; ++level) ones += ",1";

    // A list that is empty, too short, or has a word or a negative number in it is refused as a
    // whole: level 7 costs 5 although its own entry, where there is one, says 1. Only the complete
    // list further down is believed.
    for (const std::string& damaged : {std::string(), ones, ones + ",x", ones + ",-4"}) {
        store.setString(key::kHintPrices, damaged);
        EXPECT_EQ(answerPrice(store, 7), 5) << damaged;
    }
    store.setString(key::kHintPrices, ones + ",8");
    EXPECT_EQ(answerPrice(store, 7), 1);
    EXPECT_EQ(answerPrice(store, 189), 8);

    // Here the readable part of a damaged list still counts: level 1 stays bought, the unreadable
    // entry for level 2 reads as not bought, and marking level 40 works although the list ends
    // long before it.
    store.setString(key::kBoughtAnswers, "1,x");
    markAnswerBought(store, 40);
    EXPECT_TRUE(answerBought(store, 1) && answerBought(store, 40));
    EXPECT_FALSE(answerBought(store, 2) || answerBought(store, 189));
    EXPECT_TRUE(answerForSale(store, 2));
    // An entry of 2 means neither bought nor for sale.
    store.setString(key::kBoughtAnswers, "2");
    EXPECT_FALSE(answerBought(store, 1) || answerForSale(store, 1));
}

TEST(LevelFailed, BothWaysOnGiveFiveLivesAndFreshTimeOnlyAfterATimeOver) {
    const std::string outOfLives = "set LifeValue int 1\ntap horse";
    // The countdown is taken up from the store when the scene opens, so this leaves one second to
    // play.
    const std::string outOfTime = "set IqTimer float 1\nscene GamePlay";
    const struct {
        std::string failure;
        std::string button;
        int level, hints, seconds;
    } cases[] = {
        {outOfLives, "failed-continue", 2, 0, 600},
        {outOfLives, "failed-restart", 1, 2, 600},
        {outOfTime, "failed-continue", 2, 0, 500},
        {outOfTime, "failed-restart", 1, 2, 500},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.failure + " " + each.button);
        TestGame game;
        game.play("level 2\nset CurrentCheat int 2\n" + each.failure + "\nawait level-failed\ntap " +
                  each.button);
        game.play("expect-hidden level-failed\nexpect LifeValue 5\nexpect-text lives-left 5");
        EXPECT_EQ(game.hud().currentLevel()->number(), each.level);
        EXPECT_EQ(game.store().getInt(key::kHints), each.hints);
        EXPECT_EQ(game.store().getFloat(key::kCarriedSeconds), each.seconds);
    }
}

TEST(LevelFailed, TheCheckpointIsTheFirstOfTheBlock) {
    // Blocks are five levels long, so 10 goes back to 6 and 165 to 161. Level 167 is its own
    // checkpoint, where a block of five would have given 166.
    for (const auto& [level, first] : {std::pair{1, 1}, {5, 1}, {6, 6}, {10, 6}, {165, 161}, {167, 167}}) {
        EXPECT_EQ(checkpoint(level), first);
    }
}

TEST(LevelFailed, TooFewHintsOpenTheShopAndACancelledPurchaseDoesNotFailItAgain) {
    TestGame game;
    // Waiting 602 seconds outlasts the 600 of level 2, and one hint is less than the two that
    // going on costs. The wait after the cancelled purchase gives a second failure time to appear;
    // the single sound below shows that none was played in between.
    game.play(R"(
        level 2
        set CurrentCheat int 1
        wait 602
        tap failed-continue
        tap buy-40
        tap purchase-cancel
        expect-hidden flunk
        wait 2
        tap close
        expect-shown level-failed
        expect CurrentCheat 1)");
    EXPECT_THAT(game.takeEvents("sound"), testing::ElementsAre("Sound/Level Fail"));
}

TEST(TimeOver, AFailedLevelCannotBeAnsweredAndAnAnsweredOneCannotFail) {
    TestGame game;
    game.play("level 1");
    // Makes the countdown run at level 1, where it otherwise stands still. Once it is over, the
    // shake that would answer the level must be ignored.
    game.hud().isIQpause = true;
    game.play("wait 300.2\nexpect-shown flunk\nshake\nexpect UnLockLevelNo 1");

    // As at the levels whose answer leaves the countdown running.
    game.play("level 2\ntap snail");
    game.hud().isIQpause = true;
    // The time runs out behind the answer card, yet the level stays answered and the player
    // arrives at level 3 with 300 seconds.
    game.play("wait 602\nexpect-hidden level-failed\ntap 640,360\nexpect-text counter \"3 of 165\"");
    EXPECT_NEAR(game.hud().CounterTime, 300, 0.2);
}

TEST(LevelComplete, GoesOnAtTheStoredLevelAfterAnAdvertIfThereIsOne) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "expect-shown level-complete\ntap advert-close\nframes 1"},
        {"adverts off", ""},
        {"set adsremoved int 1", ""},
    };
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(before);
        TestGame game;
        // Not a checkpoint, as in the second series.
        game.play("level 5");
        game.solve();
        // The stored level is moved back to 4 on purpose: a game that counted on from level 5
        // would show 6 instead.
        game.play("tap 640,360\nset UnLockLevelNo int 4\n" + before);
        game.play("tap complete-continue\n" + after + "\nexpect-text counter \"4 of 165\"");
    }
}

TEST(LevelComplete, HasABadgeOfItsOwnForEachBlockAndEndsTheGameWithTheCredits) {
    TestGame game;
    game.play("level 5");
    game.solve();
    game.play("tap 640,360");
    // There are 165 levels in blocks of five, so 33 badges, and the set would shrink if two were
    // alike.
    EXPECT_EQ(std::set(game.hud().MSprites.begin(), game.hud().MSprites.end()).size(), 33U);
    // Set by hand to reach the credits without playing to the end.
    game.hud().isGameComplate = true;
    game.play("tap complete-continue\ntap advert-close\ntap credits-home\nexpect-shown home");
}

TEST(Bonus, IsPaidOnConfirmationAndUsedUpByAskingForTheVideo) {
    const std::string toOffer = "level 3\ntap match\ntap 640,360\n";
    std::set<int> drawn;
    TestGame game;
    game.play(toOffer + "tap bonus-decline\nexpect-text counter \"4 of 165\"\nexpect After3LevelPopup 0");
    for (int round = 0; round < 30; ++round) {
        // The balance is cleared each round, so what it holds afterwards is the bonus alone.
        // Clearing the popup's mark brings the offer back, since asking for the video uses it up.
        game.play("set CurrentCheat int 0\nset After3LevelPopup int 0\n" + toOffer);
        game.play("tap bonus-watch\ntap advert-close\nexpect CurrentCheat 0\nexpect After3LevelPopup 1");
        // Read before the confirmation, because the hints are added only then; the text must
        // already promise what the balance will show.
        const std::string promise = game.find("received-text").text();
        game.play("tap received-ok\nexpect-text counter \"4 of 165\"");
        EXPECT_EQ(promise, "YOU HAVE RECEIVED " + hintBalanceText(game.store()) + " CHEATS");
        drawn.insert(game.store().getInt(key::kHints));
    }
    // Thirty rounds are meant to bring up each size of bonus, and the set keeps them in ascending
    // order.
    EXPECT_THAT(drawn, testing::ElementsAre(5, 6, 7, 8, 9));

    game.play("set After3LevelPopup int 0\nadverts off\n" + toOffer);
    // Without an advert nothing is paid and the offer stays open to be declined, but it is used up
    // all the same.
    game.play(
        "tap bonus-watch\nexpect-hidden advert-close\nexpect-shown bonus-decline\nexpect After3LevelPopup 1");
}

TEST(Skip, MovesOnOneLevelWithOrWithoutAVideoInEitherSeries) {
    const std::pair<std::string, std::string> cases[] = {
        {"", "wait 20\ntap advert-close"}, {"adverts off", ""}, {"set adsremoved int 1", ""}};
    for (const std::string series : {"a", "b"}) {
        for (const auto& [before, video] : cases) {
            SCOPED_TRACE(series + " " + before);
            TestGame game({.series = series});
            game.play("level 1\n" + before + "\ntap skip\ntap skip-confirm\n" + video);
            // A second press while the first skip is under way, which must not carry the player
            // two levels on.
            game.hud().call("YesSkipIQButton");
            game.play("wait 1.3\nexpect UnLockLevelNo 1\nwait 3\nexpect-hidden skip-offer");
            game.play("expect UnLockLevelNo 2\nexpect-text counter \"2 of 165\"\nexpect CurrentCheat 10");
            // The level changes about 1.5 seconds after the confirmation or the end of the video.
            // Of the 4.3 seconds waited, 2.8 therefore fall on level 2 and come off its 600.
            EXPECT_NEAR(game.hud().CounterTime, 597.2, 0.2);
        }
    }
}

TEST(Skip, PastTheLastLevelFindsTheFirstWithItsCountdownStill) {
    TestGame game({.series = "b"});
    game.play("level 189\nadverts off\ntap skip\ntap skip-confirm\nwait 2\nexpect UnLockLevelNo 1");
    EXPECT_EQ(secondsLost(game, "wait 4"), 0);
    game.play("expect-text time-left 05.00");
}

TEST(Skip, BeforeAnyAnswerLeavesTimeForTheNextVisit) {
    TestGame game;
    game.play("adverts off\nframes 1\nscene GamePlay\nframes 1\ntap skip\ntap skip-confirm\nwait 2");
    // The new visit takes its time from the store, so a skip that left none there would open the
    // level as already failed.
    game.play("tap pause\ntap go-home\ntap play\nwait 2\nexpect-hidden level-failed\nexpect UnLockLevelNo 2");
}

TEST(ALevelThatAnswersItselfBehindAPanel, IsNeitherSkippedPastNorChargedFor) {
    const std::pair<const char*, const char*> cases[] = {
        {"tap skip\ntap skip-confirm", "tap advert-close\nwait 2"},
        {"tap hint\ntap show-answer", "tap price-yes"},
        {"tap pause", "tap resume"},
    };
    for (const auto& [open, finish] : cases) {
        SCOPED_TRACE(open);
        TestGame game;
        game.play("level 2");
        game.play(open);
        // Answers the level from inside while the panel covers it, as no tap could. Closing the
        // panel must then neither restart the countdown, nor skip a further level, nor take the
        // price of an answer already given.
        game.find("2").get<Component>().call("Level2RightAns1");
        EXPECT_EQ(secondsLost(game, std::string(finish) + "\nwait 1\nexpect-shown prompt"), 0);
        game.play(
            "tap 640,360\nexpect-text counter \"3 of 165\"\nexpect UnLockLevelNo 3\nexpect CurrentCheat 10");
    }
}

/// The pictures of what is on show, where and how large they are drawn.
std::vector<DrawItem> picturesOf(const DrawList& list) {
    std::vector<DrawItem> pictures;
    for (const DrawItem& item : list) {
        if (std::holds_alternative<Picture>(item.content)) {
            // Fields other than these four keep their defaults, so differences in them do not
            // count when lists are compared.
            pictures.push_back(
                {.content = item.content, .centre = item.centre, .size = item.size, .scale = item.scale});
        }
    }
    return pictures;
}

std::vector<DrawItem> picturesOnShow(TestGame& game) {
    DrawList list;
    game.engine().paint(list);
    return picturesOf(list);
}

std::string questionOf(const std::string& series, int level) {
    TestGame game({.series = series});
    game.play("level " + std::to_string(level));
    // Serves as the reference: a separate game that opened the level directly and so had nothing
    // prepared beforehand.
    return game.find("question").text();
}

TEST(NextLevel, IsGotReadyWhileTheAnswerShowsWithItsPicturesAtTheirSize) {
    const std::pair<std::string, int> levels[] = {{"a", 2}, {"a", 43}, {"a", 120}, {"b", 11}, {"b", 170}};
    for (const auto& [series, level] : levels) {
        SCOPED_TRACE(series + " " + std::to_string(level));
        TestGame game({.series = series});
        game.play("level " + std::to_string(level));
        EXPECT_TRUE(game.engine().upcoming().empty());
        game.solve();
        game.play("frames 1");
        // Copied now, because the engine's list is empty once the level has been placed.
        const std::vector<DrawItem> upcoming = picturesOf(game.engine().upcoming());
        EXPECT_THAT(upcoming, testing::Not(testing::IsEmpty()));

        // The offers, with which some levels open, are got ready too.
        DrawList offers;
        for (const Node* offer : {game.hud().Ms3Cheat.get(), game.hud().Ms11Cheat.get()}) {
            paintAsShown(*offer, game.host().media, offers);
        }
        game.hud().currentLevel()->CompleteLevelAns();
        game.play("frames 1");
        std::vector<DrawItem> expected = picturesOnShow(game);
        std::ranges::copy(picturesOf(offers), std::back_inserter(expected));
        // A subset, since the screen also shows pictures that belong to no level. Place and size
        // are compared too, so a picture prepared at another size fails.
        EXPECT_THAT(upcoming, testing::IsSubsetOf(expected));
        EXPECT_TRUE(game.engine().upcoming().empty());
    }
}

TEST(NextLevel, IsNeverAnEarlierPreparationAfterASkipOrAReload) {
    TestGame game;
    game.play("level 2");
    game.solve();
    game.play("frames 1\ntap 640,360\nexpect-text counter \"3 of 165\"\nset adsremoved int 1");
    game.hud().call("YesSkipIQButton");
    game.play("wait 2\nexpect UnLockLevelNo 4");
    EXPECT_EQ(game.find("question").text(), questionOf("a", 4));

    game.solve();
    // Level 5 has been prepared by now, but the stored level is changed to 9 and the scene
    // reloaded, so the preparation must be dropped.
    game.play("frames 1\nset UnLockLevelNo int 9\nscene GamePlay\nframes 1\ndecline-offer");
    EXPECT_TRUE(game.engine().upcoming().empty());
    EXPECT_EQ(game.find("question").text(), questionOf("a", 9));
}

TEST(NextLevel, ThatIsFaultyIsReportedWhenItIsPlaced) {
    TestGame game;
    game.dataFolder().write("190.xml", "<Level>\n  <Box size=\"nine\"/>\n</Level>");
    game.host().resources.mount("Levels/", game.dataFolder().path());
    game.play("level 2");
    game.solve();
    // The mounted folder gives level 190 a template with a fault in its second line. Preparing it
    // in these frames must not throw; the error comes when the level is placed, and names the file
    // and line.
    game.play("set UnLockLevelNo int 190\nframes 2");
    EXPECT_THAT([&] { game.hud().currentLevel()->CompleteLevelAns(); },
                testing::ThrowsMessage<TemplateError>(testing::HasSubstr("190.xml:2")));
}

}  // namespace
}  // namespace quillon::test
