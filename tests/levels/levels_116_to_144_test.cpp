/*
 * Checks the middle levels of both series, where the same puzzle often returns under another
 * number with slightly different rules. Most tests are expectAttempts tables of scripts with the
 * lives they cost, and pair a near miss with the script that works. The compass and the screwed
 * box need their own game, because their state has to be read between turns.
 */
#include <gtest/gtest.h>

#include "support/attempts.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

TEST(ThousandPresses, DoneAnswersAtOneLevelAndTheOneMakesTheLostKeyAtTheOther) {
    // At 116 the big button is the mistake and done is the answer. At 185 the loose piece has to
    // be dropped by the key: at 1000,520 it leaves the level unsolved, at 490,450 it completes the
    // label.
    expectAttempts({
        {"a", 116, "tap big-button", 1},
        {"a", 116, "tap done", 0, kAnswered},
        {"b", 185, "drag loose 1000,520; tap zeros", 1},
        {"b", 185, "tap launch; expect-shown remark", 0},
        {"b", 185, "drag loose 1000,520; tap launch", 0},
        {"b", 185, "drag loose 490,450; expect-shown \"1000 ×\"", 0, kAnswered},
    });
}

TEST(RealRabbit, CanBeCaughtByTheTailButNeverInAMirror) {
    expectAttempts({{"b", 183, "tap mirror#5", 1}, {"b", 183, "tap tail", 0, kAnswered}});
}

TEST(CountedDrops, TheRightNumberIsWrongUntilEnoughDifferentPiecesHaveMoved) {
    // Ends with a semicolon, so that further commands can be appended to it directly.
    const std::string three = "drag chick-1 250,300; drag chick-2 900,300; drag chick-3 1100,400;";
    const std::string five = "repeat 5 tap plus; tap answer";
    // The picker shows the same 5 in most rows, and what differs is the pieces moved. Dragging
    // chick-1 twice still makes three different ones and costs a life; with five chicks moved the
    // same number is right. Four pieces are too few in the last row.
    expectAttempts({
        {"a", 117, three + five + "; expect-shown remark", 1},
        {"a", 117, three + "drag chick-1 250,400;" + five, 1},
        {"a", 117, three + "drag chick-4 430,400; tap answer; expect-hidden remark", 1},
        {"a", 117, three + "drag chick-4 430,400; drag chick-5 700,400;" + five, 0, kAnswered},
        {"b", 186,
         "drag rock 160,440; drag bucket 390,440; drag womans-hat 610,440; drag volleyball 1040,440;" + five,
         1},
    });
}

TEST(SevenClicks, TheQuestionChangesAtTheFifthAndTheSixthIsNotEnough) {
    // Four taps and a fifth change the question to two more. The next is the sixth of seven, so
    // the level must still be open.
    expectAttempts(
        {{"a", 118,
          "repeat 4 tap sewn-3; expect-text question \"Click the green button 5 times.\"; tap sewn-3;"
          "expect-text question \"click the green button 2 times.\"; tap sewn-3",
          0}});
}

TEST(BatteryJuice, OnlyTapsInLandscapeRightCount) {
    // Taps count in orientation 4. In the second row three of them, a wrong one in orientation 5
    // and one more solve the level, so the mistake costs a life but does not reset the count.
    expectAttempts({
        {"a", 122, "orientation 3; tap jug; wait 1.1; orientation 4; repeat 3 tap jug", 1},
        {"b", 115,
         "orientation 4; repeat 3 tap battery; orientation 5; tap battery; wait 1.1;"
         "orientation 4; tap battery",
         1, kAnswered},
    });
}

TEST(SlidingSign, IsADecoyOnlyUntilItHasMoved) {
    // The sign follows the finger sideways only: dropped at 600,100 it ends at 600,378. After that
    // move a tap on it no longer costs a life.
    expectAttempts(
        {{"a", 123, "tap eye", 1}, {"b", 117, "drag sign 600,100; expect-at sign 600,378; tap sign", 0}});
}

TEST(TurnOver, WantsItsOwnPosture) {
    // A posture that solves one of these levels may mean nothing in another. The answer card is
    // still hidden a second after the turn that solves 137.
    expectAttempts({
        {"a", 126, "orientation 6", 0},
        {"a", 137, "orientation 2", 0},
        {"a", 137, "orientation 6; frames 1; orientation 5; wait 1; expect-hidden answer-card", 0, kAnswered},
    });
}

TEST(CompassTurn, FillsWithAFallingHeadingSaysSoWhenTurnedBackAndStopsDuringAPause) {
    TestGame game;
    game.play("heading 200\nlevel 127");
    // A reference to the node's own field, so each check below reads the current value.
    const float& fill = game.find("day").look.radialFill;
    game.play("turn 40\nturn -8\nexpect-hidden \"Other way! That's yesterday.\"");
    EXPECT_EQ(fill, 0);
    game.play("turn 100\nexpect-shown \"Other way! That's yesterday.\"");
    EXPECT_EQ(fill, 0);
    // Fills 90 / 360, although the heading is still 42 above its start after 40 - 8 + 100 - 90.
    // The fill is therefore not the net turn since the level began.
    game.play("turn -90");
    EXPECT_NEAR(fill, 0.25, 0.001);

    // With this flag set the next quarter turn must be ignored; otherwise the fill would reach
    // 0.5.
    game.hud().isCheatActive = true;
    game.play("turn -90");
    EXPECT_NEAR(fill, 0.25, 0.001);
}

TEST(ScrewedBox, KeepsItsStageWhenTheFirstStagesDelayRunsOut) {
    TestGame game({.series = "b"});
    game.play("level 52\nturn -90\nwait 1.6");
    const std::string& picture = game.find("box").look.picture.path;
    EXPECT_EQ(picture, "art/screwed-box-0");
    // The box has moved on to a later picture, and the two seconds give a delay left over from the
    // first stage time to run out. It must not put an earlier picture back.
    game.play("turn -400\nwait 2\nexpect UnLockLevelNo 52");
    EXPECT_EQ(picture, "art/screwed-box-2");
    // Turning back by 500 after the answer must not close the box again.
    game.play("turn -300\nawait answer-card\nturn 500\nwait 2");
    EXPECT_EQ(picture, "art/screwed-box-open");
}

TEST(VegetableSoup, ThrowsTheTomatoBackOnceAndCountsEachVegetableOnce) {
    // The tomato costs one life and returns to its place, and the tap afterwards is free. Dropping
    // Pateto twice does not replace the missing vegetable. Ten units decide whether it is taken at
    // 610 or left lying at 600.
    expectAttempts({
        {"a", 129, "drag Tameto pot; expect-at Tameto 330,298; wait 1.1; tap 640,100", 1},
        {"a", 129, "drag Pateto 610,346; expect-at Pateto 960,350; drag Pateto pot", 0},
        {"a", 129, "drag Pateto 600,346; expect-at Pateto 600,346; drag Carett pot", 0},
        {"b", 119, "drag Pateto pot; drag Carett pot@-100,0", 0},
    });
}

TEST(SeaBedPhoto, IsWrongAnywhereAboveTheBottom) {
    // Pressing the shutter at once is wrong, and so it is after two drags of 350, which still do
    // not reach the bottom.
    expectAttempts(
        {{"a", 130, "tap shutter", 1}, {"b", 120, "repeat 2 drag 250,100 250,450; tap shutter", 1}});
}

TEST(SashWindow, MovesOnlyUpItsFrameAndOnlyWhileTheCatchIsHeld) {
    // Without the catch held, the sash stays at 560,175. With it held, the sash does not go below
    // 175, and a finger at x 700 moves it up but not sideways. Height 374 is just short and 377 is
    // enough, whichever finger came first.
    expectAttempts({
        {"a", 131, "tap catch; drag sash 560,450; expect-at sash 560,175", 0},
        {"a", 131, "hold 0 catch; hold 1 sash; slide 1 560,60; expect-at sash 560,175", 0},
        {"b", 111, "hold 0 catch; hold 1 sash; slide 1 700,374; expect-at sash 560,374", 0},
        {"b", 111, "hold 1 sash; hold 0 catch; slide 1 560,377", 0, kAnswered},
    });
}

TEST(LaterDrags, AMissIsFreeAndThePieceStaysOrReturnsAsItsLevelSays) {
    // The cake rows fix the edge exactly: dropped at x 200 it goes back to 200,300, and at 199 the
    // level is solved. The price returns to 610,300 whether it was dropped above its target or
    // close to its start.
    expectAttempts({
        {"a", 128, "drag arrow 582,400; expect-at arrow 582,210", 0},
        {"a", 132, "drag cone forehead@50,0; expect-at cone 1025,330", 0},
        {"a", 134, "drag mouse 680,400; expect-at mouse 920,292", 0},
        {"a", 136, "drag crossbones spot@30,0; expect-at crossbones 1062,352", 0},
        {"a", 141, "drag price 610,100; expect-at price 610,300", 0},
        {"a", 141, "drag price 610,350; expect-at price 610,300", 0},
        {"a", 143, "drag cake 200,400; expect-at cake 200,300", 0},
        {"a", 143, "drag cake 199,400", 0, kAnswered},
    });
}

TEST(FourWheels, EachHasItsOwnAxleAndTheOrderIsFree) {
    const std::string three = "drag coin axle-4; drag basketball axle-2; drag three-oclock axle-1;";
    // A coin pulled off its axle and dropped elsewhere goes back to axle-4. The doughnut does not
    // count there and completes the set on axle-3.
    expectAttempts({
        {"a", 138, three + "drag coin 800,400; expect-at coin axle-4; drag doughnut axle-4", 0},
        {"b", 125, three + "drag doughnut axle-3", 0, kAnswered},
    });
}

TEST(TwoHands, OneHandTappedTwiceIsNotEnough) {
    // Two taps on the same hand must not stand in for one on each.
    expectAttempts({{"a", 142, "repeat 2 tap hour-hand", 0}});
}

TEST(RealDinosaur, ARubThatBeginsOnADecoyIsNoMistake) {
    // The rub starts and ends on the lizard, so it has to be told from a tap by the way in
    // between; a plain tap costs a life.
    expectAttempts({{"a", 144, "drag lizard 600,260 lizard", 0}, {"a", 144, "tap lizard", 1}});
}

}  // namespace
}  // namespace quillon::test
