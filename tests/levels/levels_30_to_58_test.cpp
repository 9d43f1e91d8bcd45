/*
 * Plays short scripts against levels 30 to 58 and their counterparts in series b. A row gives the
 * series, the level number, the steps, the lives they should cost and, where the level should end
 * up solved, kAnswered. Rows without kAnswered matter as much as the others, since they mark how
 * near a player may come without being let through. Where one row depends on what another level
 * left behind, the test drives a single TestGame through the levels in order instead.
 */
#include <gmock/gmock.h>

#include "support/attempts.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Three strokes from 500 to 600 do not count in level 33, while in series b three that reach from
// 540 to 740 do, the last of them cut backwards.
TEST(Pinata, FallsAtTheThirdStrokeAcrossItsRopeWithAFingerOrTheKnife) {
    expectAttempts({
        {"a", 33, "repeat 2 drag 540,440 740,440", 0},
        {"a", 33, "repeat 3 drag 500,440 600,440", 0},
        {"a", 33, "drag 610,380 670,380; tap pinata-body", 1},
        {"b", 20, "repeat 2 drag 540,440 740,440; drag 740,440 540,400", 0, kAnswered},
        // The knife goes home after each cut, and is drawn from there again.
        {"b", 20, "drag cake-knife 540,440; wait 1; drag cake-knife 540,440; wait 1; drag cake-knife 540,440",
         0, kAnswered},
    });
}

// Bubble 2 is out of turn and brings 25 back, so 20 is out of turn as well and costs the second
// life.
TEST(NumberBubbles, AllComeBackAfterOneOutOfOrder) {
    expectAttempts({
        {"a", 34, "tap bubble-25; tap bubble2; expect-shown bubble-25; tap bubble-20", 2},
        {"b", 17, "tap bubble2", 1},
    });
}

// A tap is a press and a release, so tapping each hole on its own costs one life per hole. With
// both held, letting go is free.
TEST(LeakingTank, LettingGoOfOneHoleIsWrongUntilBothAreHeld) {
    expectAttempts({
        {"a", 35, "tap first-hole; expect-shown first-jet; tap second-hole", 2},
        {"b", 18, "hold 0 second-hole; hold 1 first-hole; release 1; release 0", 0, kAnswered},
    });
}

// The pairs sit close to the limit on either side: the moon fails at x 560 and answers at 561, the
// boomerang fails 100 from the gap and answers at 99, the shell fails at 200 from its start and
// answers at 201.
TEST(DraggedPieces, MustCoverTheirDistance) {
    expectAttempts({
        {"a", 37, "drag moon 560,440; expect-at moon 560,440", 0},
        {"b", 22, "drag moon 400,440; drag moon 561,440", 0, kAnswered},
        {"a", 39, "drag boomerang gap@100,0; expect-at boomerang 960,170", 0},
        {"b", 30, "drag boomerang gap@99,0; wait 1; expect-shown less-than", 0, kAnswered},
        {"a", 42, "drag loose loose@0,-45", 0},
        {"b", 23, "tap loose; expect-shown remark", 0},
        {"a", 48, "drag shell shell@201,0", 0, kAnswered},
        {"b", 32, "tap 50,50; drag shell shell@200,0; expect-at shell 840,236", 0},
    });
}

// In level 38 the wrong answer comes before the nine taps, which also shows that the dial still
// turns after a life is lost.
TEST(Dials, StartAndEndWhereTheirLevelsSay) {
    expectAttempts({
        {"a", 31, "tap minus; expect-text value Z; tap answer", 1},
        {"a", 38, "tap answer; repeat 9 tap plus; expect-text value 9", 1},
        {"b", 29, "repeat 11 tap minus; expect-text value -9", 0},
        {"b", 27, "tap answer; tap plus; expect-text value 4", 1},
        {"a", 56, "tap minus; expect-text value 6; tap answer", 1},
        {"b", 42, "tap answer", 1},
    });
}

TEST(ThingsToTap, AlsoAnswerWhenPulled) {
    expectAttempts({
        {"a", 46, "drag nose 200,260", 0, kAnswered},
        {"b", 40, "drag question-mark 658,260", 0, kAnswered},
    });
}

TEST(HiddenParrots, CannotBeGuessedBeforeTheShake) {
    expectAttempts({
        {"a", 43, "repeat 5 tap plus; tap answer", 1},
        {"b", 25, "shake; repeat 3 tap plus; tap answer", 1},
    });
}

// The tilt of 0.35 lasts two frames, enough for the remark, and is levelled again before the egg
// can fall.
TEST(RollingEggs, StayOnTheShelfInThePosturesOfPlayAndOnlyRockWhenTilted) {
    expectAttempts({
        {"a", 44, "orientation 3; wait 1; orientation 0", 0},
        {"b", 26, "accel 0.35 0 -1; frames 2; expect-shown remark; accel 0 0 -1; wait 1", 0},
        {"a", 44, "orientation 6", 0, kAnswered},
        {"b", 26, "orientation 4", 0, kAnswered},
    });
}

// The same stroke answers at a length of 120 and not at 60.
TEST(ScratchedPuzzles, NeedTheWholeMarkGone) {
    expectAttempts({
        {"a", 41, "drag 400,420 400,360", 0},
        {"a", 41, "drag 400,420 400,300", 0, kAnswered},
        {"b", 174, "rub 790,480 1070,340 36", 0},
    });
}

// In series b the pause of 2.1 seconds costs a life and the lone tap is forgotten, so three fresh
// taps are needed after it.
TEST(ToughMosquito, GetsHerArmourBackAfterAPause) {
    expectAttempts({
        {"a", 50, "repeat 2 tap mosquito; wait 1; tap mosquito", 1},
        {"b", 49, "tap mosquito; wait 2.1; repeat 3 tap mosquito", 1, kAnswered},
    });
}

// The full order is red twice, green once, blue-heart twice. In the last row the early blue-heart
// costs a life, yet the two red taps still stand and blue-heart needs its two taps afterwards.
TEST(BalloonOrder, PunishesATapOutOfTurnButUndoesNothing) {
    expectAttempts({
        {"a", 51, "tap red; expect-hidden question; tap green; expect-shown reminder", 1},
        {"a", 51, "repeat 2 tap red; tap green; tap blue-heart", 0},
        {"b", 36, "repeat 2 tap red; tap blue-heart; tap green; repeat 2 tap blue-heart", 1, kAnswered},
    });
}

// Two holds of 1.8 seconds make 3.6 together but do not add up, because letting go starts the time
// again.
TEST(WarmEgg, NeedsAnUnbrokenHoldOrALongTapOfTwoFingers) {
    // The fingers land 25 to either side of the middle of the egg, so both are on it. Only the
    // series b level takes this for an answer.
    const std::string twoFingers = "hold 0 egg@-25,0; hold 1 egg@25,0; wait 1.2; release 0; release 1";
    expectAttempts({
        {"a", 57, "hold 0 egg; wait 1.8; release 0; hold 0 egg; wait 1.8; release 0", 0},
        {"a", 57, twoFingers, 0},
        {"b", 46, twoFingers, 0, kAnswered},
        {"b", 46, "hold 0 800,480; hold 1 850,480; wait 3.2; release 0; release 1", 0},
    });
}

// The steps share one game and build on each other, so their order matters. A letter in the air
// leaves a space in the word, and one dropped in the second wrapper stays there even when dragged
// away.
TEST(CandyLetters, TheQuestionFollowsTheLetters) {
    TestGame game;
    const auto expectWord = [&](const std::string& script, const std::string& word) {
        game.play(script);
        EXPECT_EQ(game.find("question").text(), "The word " + word + " can be spelled using 2 letters.How?");
    };
    expectWord("level 49\nhold 0 letter-c\nslide 0 second-wrapper", " ANDY");
    expectWord("release 0", "CANDY");
    expectWord("drag letter-y second-wrapper", "CAND");
    expectWord("drag letter-y 100,400\nexpect-at letter-y second-wrapper", "CAND");
    expectWord("hold 0 letter-c\nslide 0 first-wrapper", " AND ");
    game.play("release 0\nawait answer-card");
}

// Levels 32, 33 and 34 are solved in a row in one game, because a leftover font or picture can
// only show on a later card. The weight is looked up afresh at each call.
TEST(AnswerCard, KeepsAPictureOrAFontToItsOwnLevel) {
    TestGame game({.series = "b"});
    const auto weight = [&] { return game.find("explanation").look.text->weight; };
    game.play("level 32\ndrag shell 940,480");
    EXPECT_NE(weight(), kRegularWeight);
    game.play("tap 640,360\ntap SWIMS\nexpect-shown second-picture");
    EXPECT_EQ(weight(), kRegularWeight);
    game.play("tap 640,360\ntype LIQUID\ntap answer\nexpect-shown answer-card\nexpect-hidden second-picture");
}

// The second check relies on the first having taken the sound of the eggs out of the record.
TEST(AnswerSounds, TheEggsHaveTheirOwnAndThePinataHasNone) {
    TestGame game;
    game.play("level 44");
    game.solve();
    EXPECT_THAT(game.takeEvents("sound"), ElementsAre(testing::HasSubstr("Eggs")));
    game.play("level 33");
    game.solve();
    game.play("frames 2");
    EXPECT_THAT(game.takeEvents("sound"), IsEmpty());
}

}  // namespace
}  // namespace quillon::test
