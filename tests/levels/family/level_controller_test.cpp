/*
 * Drives real levels through the game to check what right answers, exits and mistakes do to lives,
 * countdown, stored progress and sounds. Most tests play a script and then read the store, the HUD
 * or the recorded sound events. The last two use expectAttempts tables, whose rows give series,
 * level, script, lives lost and, where the level is solved, kAnswered.
 */
#include <gmock/gmock.h>

#include "levels/family/level_controller.h"
#include "shell/progress.h"
#include "support/attempts.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

using testing::ElementsAre;

TEST(RightAnswer, IsOnDiskAtOnceAndCountsOnlyOnce) {
    const auto disk = std::make_shared<MemorySave::Disk>();
    TestGame game({.disk = disk});
    game.play("level 2\nhold 0 snail\nup 0\nframes 1");
    // The disk is shared with the test and read while the game still runs, so the values must have
    // been written without waiting for a shutdown.
    EXPECT_EQ(disk->values.at("UnLockLevelNo"), StoreValue(3));
    EXPECT_EQ(disk->values.at("IqTimer"), StoreValue(game.hud().CounterTime));

    const std::string explanation = game.find("explanation").text();
    // Calls the answer handler directly a second time. Level, explanation and sound count must
    // stay as they were, or one answer could unlock two levels.
    game.find("2").get<LevelController>().call("Level2RightAns2");
    game.play("wait 1\nexpect UnLockLevelNo 3\nexpect-hidden tortoise-ring");
    EXPECT_EQ(game.find("explanation").text(), explanation);
    EXPECT_THAT(game.takeEvents("sound"), ElementsAre("Sound/Correct Answer"));
}

TEST(Exits, TheFirstAddsNoTimeAndTheNextAddsFiveMinutes) {
    TestGame game;
    // The tolerance of 0.2 is far below the 5 seconds waited, so neither wait may show in the
    // totals of 300 and 600.
    game.play("level 1\nwait 5\nshake\nexpect IqTimer 300\ntap 640,360\nexpect-text counter \"2 of 165\"");
    EXPECT_NEAR(game.hud().CounterTime, 300, 0.2);
    game.play("tap snail\nwait 5\ntap 640,360");
    EXPECT_NEAR(game.hud().CounterTime, 600, 0.2);
}

TEST(Exits, ThePressThatLeavesDoesNothingInTheNextLevel) {
    TestGame game;
    // The finger that leaves level 2 stays down for half a second while the next level appears.
    // Neither holding nor releasing it there may count as an answer, so the five lives remain.
    game.play(
        "level 2\ntap snail\nhold 0 1010,300\nwait 0.5\nexpect-shown fireplace\nrelease 0\nexpect LifeValue "
        "5");
}

TEST(Exits, TheBonusIsOfferedUntilItHasBeenTakenAndEveryFifthLevelHasABadge) {
    TestGame game;
    game.play("level 3\ntap match\ntap 640,360\nexpect-shown bonus-offer\nexpect-hidden HUD");
    // Setting After3LevelPopup to 1 marks the bonus as taken, and the same exit then leads
    // straight to level 4.
    game.play(
        "set After3LevelPopup int 1\nlevel 3\ntap match\ntap 640,360\nexpect-text counter \"4 of 165\"");
    game.play("level 5\nwait 2.5");
    game.solve();
    game.play("tap 640,360\nexpect-shown level-complete");
    // The text is reached by child index, so reordering the children of the level-complete screen
    // breaks this line.
    EXPECT_EQ(game.hud().LevelCompleteref->child(1).child(0).text(), "09.57");
}

TEST(WrongAnswer, CostsALifeAndTenSecondsUntilTheLevelIsFailed) {
    TestGame game;
    game.play(
        "set Music int 1\nset LifeValue int 2\nlevel 2\ntap horse\nexpect-shown wrong\nexpect-text "
        "lives-left 1");
    // 600 less the penalty of 10; the tolerance covers the steps since the tap.
    EXPECT_NEAR(game.hud().CounterTime, 590, 0.2);
    game.play(
        "wait 1\nexpect-hidden wrong\ntap horse\nexpect-shown flunk\nwait 1.1\nexpect-shown level-failed");
    EXPECT_THAT(game.takeEvents("sound"),
                ElementsAre("Sound/Loose Life", "Sound/Loose Life", "Sound/Level Fail"));
}

TEST(WrongAnswer, StillCountsUntilTheLevelFailedScreenCoversTheLevel) {
    TestGame game;
    // With one life left, the two taps bring the count to 0 and then to -1. Once the failed screen
    // is up, even a direct call to LevelWrongAns changes nothing.
    game.play("level 2\nset LifeValue int 1\ntap horse\nexpect-shown \"No lives left\"\ntap horse");
    game.play("expect LifeValue -1\nwait 2\nexpect-shown level-failed");
    game.find("2").get<LevelController>().call("LevelWrongAns");
    game.play("expect LifeValue -1");
    EXPECT_THAT(game.takeEvents("sound"),
                ElementsAre("Sound/Loose Life", "Sound/Loose Life", "Sound/Level Fail"));
}

TEST(ShakeDetector, NeedsAHardEnoughJolt) {
    // The rows bracket the limit: between 2 and 2.1 sideways in series a, between 1.4 and 1.6 in
    // b. The length of the whole vector cannot be the measure, since 5 along z alone is refused in
    // b.
    expectAttempts({
        {"a", 1, "accel 2 0 -1", 0},
        {"a", 1, "accel 2.1 0 -1", 0, kAnswered},
        {"b", 1, "wait 9; accel 1.4 0 -1", 0},
        {"b", 1, "wait 9; accel 0 0 5", 0},
        {"b", 1, "wait 9; accel 1.6 0 -1", 0, kAnswered},
    });
}

TEST(Picker, WrapsAtBothEndsAndJudgesWhatItShows) {
    // Starting at 0, minus wraps to 9 and plus returns to 0. A shown 1 costs a life and a shown 8
    // is right.
    expectAttempts({
        {"a", 4, "tap minus; expect-text value 9; tap plus; expect-text value 0", 0},
        {"a", 4, "tap plus; tap answer", 1},
        {"a", 4, "repeat 8 tap plus; tap answer", 0, kAnswered},
    });
}

}  // namespace
}  // namespace quillon::test
