/*
 * Covers levels 87 to 115 and their series b counterparts, where much depends on what is held, for
 * how long and in which posture the phone is. The tables name fingers by number, so a script can
 * keep one down while another moves or lifts. Positions are checked as well as answers, to show
 * that things which were let go come to rest where they belong. The test of closing a panel works
 * on the HUD directly.
 */
#include <gtest/gtest.h>

#include "support/attempts.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

/// Raises the ice of level 98 by that many steps, and lets go.
std::string liftIce(int steps) {
    // Two fingers go down 60 apart, since one alone does not lift the ice.
    std::string script = "down 0 610 200; down 1 670 200; frames 1";
    for (int step = 1; step <= steps; ++step) {
        // Both fingers rise by 10 in a step and stay level: after 31 steps they are at 200 + 310 =
        // 510.
        const std::string y = std::to_string(200 + step * 10);
        script += "; move 0 610 " + y + "; move 1 670 " + y + "; frames 1";
    }
    // The last second gives the ice time to fall. No separator follows, so a caller that goes on
    // must add its own.
    return script + "; up 0; up 1; wait 1";
}

// With both clouds held, the second answers at 847 but not at 844. Held alone it does nothing
// however far it goes, and it drifts back to 735 when let go.
TEST(Clouds, MustBothBeHeldFarEnoughApart) {
    expectAttempts({
        {"a", 88, "hold 0 cloud-two; slide 0 1100,420; wait 1", 0},
        {"a", 88, "drag cloud-two 1100,420; wait 1; expect-at cloud-two 735,420", 0},
        {"a", 88, "hold 0 cloud-one; hold 1 cloud-two; slide 1 844,420", 0},
        {"b", 77, "hold 0 cloud-one; hold 1 cloud-two; slide 1 847,420; expect-hidden rain", 0, kAnswered},
    });
}

// Finger 0 first rests beside the holes, then lifts and covers the third. The cheese must still be
// there half a second later, as the press that answers must not also count as the tap that leaves.
TEST(HeldTogether, LettingGoEarlyIsWrongAndTheLastPressDoesNotLeave) {
    expectAttempts({
        {"a", 94, "hold 0 hole#1; hold 1 hole#2; release 1", 1},
        {"a", 94,
         "hold 0 640,560; hold 1 hole#1; hold 2 hole#2; release 0; hold 0 hole#3; wait 0.5; expect-shown "
         "cheese",
         0, kAnswered},
        {"a", 99, "tap bookshop; hold 0 barber", 0},
        {"b", 90, "tap bookshop; tap barber", 2},
    });
}

TEST(KeepingStill, StartsAgainAfterATapOnlyInTheFirstSeries) {
    expectAttempts({
        {"a", 96, "wait 2; tap shout", 1},
        {"a", 96, "wait 4; tap shout", 0},
        {"b", 85, "wait 4; tap shout", 0, kAnswered},
    });
}

TEST(KeepingStill, StartsAgainOnceAPanelHasClosed) {
    TestGame game;
    game.play("level 96\nwait 4");
    game.hud().isCheatActive = true;
    game.play("wait 9");
    game.hud().isCheatActive = false;
    game.play("wait 4.8\nexpect UnLockLevelNo 96\nwait 0.4\nexpect UnLockLevelNo 97");
}

// Thirty steps are too few and 31 are enough. Two lifts of one step do not add up, because the ice
// is back at 270 in between.
TEST(Ice, BreaksOnlyFromHighEnoughAndEveryFallEnds) {
    expectAttempts({
        {"a", 98, liftIce(30) + "; expect-at ice-cube 640,275", 0},
        {"a", 98, liftIce(31), 0, kAnswered},
        {"a", 98, liftIce(33), 0, kAnswered},
        {"a", 98, liftIce(1) + "; " + liftIce(1) + "; expect-at ice-cube 640,270", 0},
        {"a", 98, "drag ice-cube 640,600; expect-at ice-cube 640,270", 0},
    });
}

TEST(Postures, OnlyTheRightOneCounts) {
    expectAttempts({
        {"a", 100, "orientation 2; tap call-button", 1},
        {"a", 108, "orientation 4", 0},
        {"a", 110, "tap smile#1; tap smile#2; tap frown", 1},
        {"b", 101, "repeat 3 tap smile#1", 0},
    });
}

TEST(Postures, ShowInThePictureBeforeAnythingIsPressed) {
    expectAttempts({
        {"a", 115, "orientation 2; wait 1; expect-at portcullis 296,454", 0},
        {"b", 108, "orientation 2; wait 1; orientation 4; frames 1; expect-at portcullis 296,288", 0},
    });
}

TEST(SpareLife, TheBarKeepsUpWithTheStoredLives) {
    TestGame game;
    game.play("level 92\nset LifeValue int 3\nframes 1\nexpect-text lives-left 3");
}

// The street moves with the accelerometer and, in series b, is back in the middle as soon as the
// phone is level.
TEST(TiltedView, FollowsTheTiltAndNotTheFinger) {
    expectAttempts({
        {"a", 103, "drag 1200,450 100,450; accel -1 0 0; wait 1; expect-at street 1600,360", 0},
        {"b", 94, "accel 0.5 0 -1; frames 20; accel 0 0 -1; expect-at street 640,360", 0},
    });
}

// After two taps on green the button has moved, so the script aims the last two at the place where
// it lands and no longer at its name.
TEST(GreenButton, WashesMudOffThePigAndHopsAwayAfterTwoTaps) {
    expectAttempts({
        {"a", 107, "drag mud@-30,0 mud@30,0; expect-hidden mud", 0},
        {"a", 107, "tap 750,275; wait 1.1; repeat 2 tap green; wait 0.6; repeat 2 tap 750,275", 1, kAnswered},
        {"b", 98, "tap green; expect-hidden mud; tap 1090,275; wait 0.6; tap 1090,275; tap green", 1},
    });
}

// In the third row the chick brought to the wing and the four drags after it make the five drops.
// Two taps after a miss cost one life together.
TEST(FiveDrops, AMissCostsOneLifeAndLaterTapsNone) {
    expectAttempts({
        {"a", 109, "drag chick henhouse; wait 1.1; repeat 2 tap 900,60", 1},
        {"a", 109, "drag chick wing@-190,0", 0},
        {"a", 109, "drag chick wing; repeat 4 drag wing wing@-90,0", 0, kAnswered},
        {"b", 100,
         "drag chick#1 wing@-60,0; wait 1.1; tap 900,60; drag wing@-60,0 wing; expect-at chick#1 wing", 1},
    });
}

// The tuft is gripped 40 above its middle and pulled to the lower edge of the screen, which is
// still too short.
TEST(Carrot, CannotBePushedFarEnoughDown) {
    expectAttempts({{"a", 111, "drag tuft@0,40 705,0", 0}, {"b", 102, "drag tuft@0,40 1100,255", 0}});
}

// The posture counts at the moment of the press: turning the phone afterwards neither makes a
// wrong press good nor spoils a right one.
TEST(DrivenCar, RollsOnlyWhileAPedalThatWasPressedTheRightWayUpIsHeld) {
    expectAttempts({
        {"a", 112, "down 0 1090 82; frames 10; up 0; wait 5; expect-at car 270,296", 0},
        {"a", 114, "hold 0 accelerator; orientation 2; wait 5", 0},
        {"b", 108, "orientation 2; hold 0 accelerator; orientation 5; wait 3", 0, kAnswered},
    });
}

// Repeating a cut on the same string costs nothing more, so two strokes at 140 to 260 cost one
// life and not two.
TEST(ColouredStrings, EachIsCutOnceAndTwoAreWrong) {
    expectAttempts({
        {"b", 103, "repeat 3 drag 360,240 480,240", 0},
        {"b", 103, "repeat 2 drag 140,240 260,240", 1},
        {"b", 103, "drag 580,240 700,240", 1},
    });
}

// Only the S of SR is kept. In level 104 the right blade count is no use alone: 3 still costs a
// life with the sail in place.
TEST(TypedAndChosenAnswers, NeedAllThatIsAsked) {
    expectAttempts({
        {"b", 88, "type SR; expect-text typed S; tap answer", 1},
        {"b", 104, "tap 4; tap answer", 1},
        {"b", 104, "drag lost-sail empty-arm; tap 3; tap answer", 1},
    });
}

}  // namespace
}  // namespace quillon::test
