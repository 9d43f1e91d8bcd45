/*
 * Checks the last levels of both series, mostly through tables for expectAttempts. A row names the
 * series, the level, the script to play and the number of lives it must cost; kAnswered is added
 * when the script has to solve the level. Rows without it are near misses, which mark the limit
 * from the other side. Tests that need to look at components, the HUD or the sounds run a game of
 * their own.
 */
#include <gmock/gmock.h>

#include <array>

#include "levels/props/pinch.h"
#include "levels/props/zoom_rotate.h"
#include "shell/progress.h"
#include "support/attempts.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

TEST(TapsInOrder, AMistakeCostsALifeAndKeepsTheProgress) {
    // In the row for 133 the SmallAnt taps before and after the mistake add up to two; if the
    // mistake had reset them, the next BigAnt would cost another life. Five BigAnt taps then
    // finish, while the row for 145 stops at four. The waits of 1.1 let the wrong mark disappear
    // before the next tap.
    expectAttempts({
        {"a", 145, "tap BigAnt; wait 1.1; repeat 2 tap SmallAnt; repeat 4 tap BigAnt", 1},
        {"b", 133,
         "expect-text counter \"133 of 166\"; tap SmallAnt; tap BigAnt; wait 1.1; tap SmallAnt; repeat 5 tap "
         "BigAnt",
         1, kAnswered},
        {"a", 154, "tap R", 1},
        {"b", 145,
         "tap O; tap R; expect-text wish \"Let there be good friendship.\"; tap G; wait 1.1; tap Y; tap "
         "G",
         1, kAnswered},
    });
}

TEST(CountedTaps, EachThingCountsOnceAndTheLastPressDoesNotLeaveTheLevel) {
    // Pressing one thing three times counts as one, so ring-3 stays hidden. Order does not matter:
    // 3, 1, 2 also solves the level. The answer card must still be there after the last press,
    // which would otherwise have dismissed it.
    expectAttempts({
        {"a", 147, "repeat 3 tap 1; tap 2; expect-shown ring-1; expect-hidden ring-3", 0},
        {"b", 135, "tap 3; tap 1; tap 2; expect-shown answer-card", 0, kAnswered},
        {"b", 153, "repeat 2 tap Pos", 0},
        {"b", 155, "repeat 2 tap First", 0},
        {"b", 155, "tap First; tap Second", 0, kAnswered},
    });
}

TEST(TwoHolds, NeedBothAtOnceAndLettingGoIsFree) {
    // Tapping one target after the other costs nothing and solves nothing. The last row puts two
    // fingers down and keeps them there, so both ears are held in the same steps.
    expectAttempts({
        {"b", 136, "tap Shift; tap B", 0},
        {"b", 150, "tap left-ear; tap right-ear", 0},
        {"b", 150, "down 0 284 436; down 1 476 436; frames 3; expect-shown answer-card", 0, kAnswered},
    });
}

TEST(Vampire, GoesInStagesOnceTheSkyReachesEitherEnd) {
    // A drag of 400 is not enough, one of 600 is. The answer card is still hidden two seconds
    // after the longer drag, because the stages take their time.
    expectAttempts({
        {"a", 149, "drag 1100,400 700,400; wait 2", 0},
        {"a", 149, "drag 150,400 750,400; wait 2; expect-hidden answer-card", 0, kAnswered},
    });
}

TEST(WeekdaySlider, OnlyTodayIsRightOnEveryDayOfTheWeek) {
    const std::array days{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // The remainder makes Sunday follow Saturday. Day plus one runs from 1 to 7, so the date needs
    // just one digit after the zero.
    for (std::size_t day = 0; day < days.size(); ++day) {
        const std::string tomorrow = days[(day + 1) % days.size()];
        // The first of March 2026 is a Sunday. The finger need not be exact.
        expectAttempts({{"a", 150,
                         "clock 2026-03-0" + std::to_string(day + 1) + "T23:00:00; tap " + tomorrow +
                             "; tap answer; wait 1.1; tap " + days[day] + "@40,0; tap answer",
                         1, kAnswered}});
    }
}

TEST(TypedTime, MustBeWhatTheRunningCountdownShowsAtThatMoment) {
    // The remembered time is a second old when it is handed in and costs a life. Typing 09.50
    // early is fine, because the comparison happens at the tap on answer, when the countdown has
    // come down to it.
    expectAttempts({
        {"b", 142, "remember time-left; wait 1; type-remembered; tap answer", 1},
        {"b", 142, "type 09.50; wait 9; tap answer; expect-text explanation 09.50", 0, kAnswered},
    });
}

TEST(TypedTime, TheFrozenOneIsWhatThePauseScreenLastShowed) {
    // After five seconds of play 10.00 is still right, since no pause has shown a newer time.
    // Asking for the hint and for the answer also refreshes the frozen time, so the third script
    // types what the explanation then says.
    expectAttempts({
        {"a", 151, "type 03.30; tap answer", 1},
        {"a", 151, "wait 5; type 10.00; tap answer; expect-text explanation 10.00", 0, kAnswered},
        {"a", 151,
         "tap answer; wait 1.1; tap hint; wait 0.6; tap show-answer; wait 0.6; tap price-yes; wait 1; "
         "remember explanation; tap 640,400; wait 1; type-remembered; tap answer",
         1, kAnswered},
        // Resuming ticks the countdown, which only then shows the ten seconds that the mistake has cost.
        {"a", 151,
         "tap answer; wait 1.1; tap pause; wait 0.5; remember paused-time-left; tap resume; wait 0.5; "
         "type-remembered; tap answer",
         1, kAnswered},
    });
}

TEST(Pinches, AnswerOnlyAtTheirOwnSize) {
    // A pinch beside the balloon does nothing, and neither does one that stops too early.
    // Narrowing adds up over two pinches: after 200 to 110, going from 100 to 70 finishes the job,
    // while spreading from 100 to 300 does not.
    expectAttempts({
        {"a", 152, "pinch balloon 200 130", 0},
        {"b", 143, "pinch 300,420 200 40", 0},
        {"b", 143, "pinch balloon 200 110; pinch balloon 100 300", 0},
        {"b", 143, "pinch balloon 200 110; pinch balloon 100 70", 0, kAnswered},
    });
}

TEST(Pinches, UIPinchAloneAnswersTheBalloonWhichNeverGrows) {
    TestGame game;
    game.play("level 152");
    Node& balloon = game.find("balloon");
    // Zoom_rotate would react to the same pinches, so it is switched off to leave UIPinch as the
    // one that answers.
    balloon.get<Zoom_rotate>().setEnabled(false);
    balloon.add(std::make_unique<UIPinch>());

    // Neither spreading the fingers on the balloon nor narrowing them beside it may change the
    // scale.
    game.play("pinch balloon 100 400\npinch 300,420 500 40");
    EXPECT_EQ(balloon.scale.x, 1);
    game.play("pinch balloon 420 40\nexpect UnLockLevelNo 152");
    // The gap shrinks by 380 and each unit takes off 0.001, so 1 becomes 0.62. The next pinch
    // takes off another 40, down to 0.58, which is small enough.
    EXPECT_NEAR(balloon.scale.x, 0.62, 0.001);
    game.play("pinch balloon 100 60\nexpect UnLockLevelNo 153");
}

TEST(LastDrags, EachSeriesHasItsOwnReachAndDecoysGoHome) {
    // The offsets after @ probe how far from its target a piece may be dropped: the mirror is
    // accepted 99 away in series a but refused 41 away in b. A missed piece may stay where it fell
    // or go home. The ghost is free to move about but costs a life on the hook. The cockroach row
    // is solved with the finger still down.
    expectAttempts({
        {"a", 153, "drag mirror hook@-99,0; wait 0.2", 0, kAnswered},
        {"b", 144, "drag mirror hook@-41,0; expect-at mirror hook@-41,0; wait 0.2", 0},
        {"a", 153, "drag ghost 300,150", 0},
        {"a", 153, "drag ghost hook; expect-at ghost 70,456", 1},
        {"a", 157, "drag sun hollow@49,0", 0, kAnswered},
        {"b", 148, "drag sun hollow@31,0; expect-at sun 1170,532", 0},
        {"a", 159, "drag coconut dent@21,0; tap answer", 1},
        {"b", 152, "drag coconut dent@19,0", 0},
        {"a", 160, "drag mercury freezing@-300,69", 0, kAnswered},
        {"b", 128, "drag goal landing@-61,0; expect-at goal landing@-61,0", 0},
        {"b", 159, "drag Bulb socket; drag Holder live-end", 0},
        {"b", 154, "drag can can@0,80", 0},
        {"b", 156,
         "down 0 690 396; frames 1; move 0 690 20; wait 0.6; expect-hidden cockroach; expect-shown dazed", 0,
         kAnswered},
    });
}

TEST(LastStrokes, MustCrossTheRopeOrRiseFromTheParcel) {
    // In the row for 161 the stroke runs from 230 to 440 and so passes the rope end at x 330. The
    // strokes on and beside the parcel show that neither a sideways pull nor a rise of 120 is
    // enough, and none of the misses costs a life.
    expectAttempts({
        {"a", 162, "drag 230,300 310,300", 0},
        {"b", 161, "drag 230,300 440,300; wait 1; expect-at rope-end 330,240", 0, kAnswered},
        {"b", 137, "drag parcel parcel@0,-120; drag parcel parcel@200,80; drag 340,330 340,480", 0},
    });
}

TEST(StarRating, TooFewStarsBringANoticeAndCostNothing) {
    // The tap at 400 comes after three stars were given and does not take them back: star-3 stays
    // lit. The notice goes away by itself within 1.6 seconds.
    expectAttempts({
        {"a", 158,
         "tap 640,94; tap 400,94; expect-shown star-3; expect-hidden star-4; expect-shown notice; wait 1.6; "
         "expect-hidden notice",
         0},
        {"b", 151, "tap 880,94; expect-shown star-5", 0, kAnswered},
    });
}

TEST(LastPostures, CountOnlyInTheirOrder) {
    // The single frames give each posture a step of its own; without them a script could pass
    // through one before the level had looked. Even a long series that ends in the wrong order
    // leaves the level unsolved, and none of these attempts costs a life.
    expectAttempts({
        {"a", 155, "orientation 4", 0},
        {"a", 163, "orientation 2", 0},
        {"b", 160, "accel 0.35 0 -1; frames 2; expect-shown remark", 0},
        {"a", 164, "orientation 3", 0},
        {"b", 139, "orientation 6; accel 0.29 0 -1", 0},
        {"b", 139, "accel 0.31 0 -1; orientation 1", 0},
        {"b", 149, "orientation 1", 0},
        {"b", 149, "drag glass coaster", 0},
        {"b", 162,
         "orientation 6; frames 1; orientation 1; frames 1; orientation 6; frames 1; orientation 3; frames "
         "1; orientation 6",
         0},
    });
}

TEST(Finale, TakesAHardShakeAndLeavesTheCountdownRunning) {
    TestGame game;
    // A jolt of 3.9 is far above what level 1 accepts in this series, yet here it has no effect.
    // The full shake solves the level, and as it is the last numbered one, progress returns to 1.
    game.play("level 165\naccel 3.9 0 -1\nframes 1\naccel 0 0 -1\nwait 2\nexpect-hidden confetti");
    game.play("shake\nexpect-shown confetti\nexpect UnLockLevelNo 1");
    EXPECT_TRUE(game.hud().isIQpause);
    // Unlike the right answer at level 2, this one plays no sound.
    EXPECT_THAT(game.takeEvents("sound"), testing::IsEmpty());
}

}  // namespace
}  // namespace quillon::test
