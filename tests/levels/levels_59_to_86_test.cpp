/*
 * Checks levels 59 to 86 and their series b counterparts at the edges of what they accept: how
 * near a piece must land, how long a print must lie still, how many gestures are enough. Most
 * tests are tables of scripts with the lives they cost and whether they answer. Those that depend
 * on exact frames, on the simulated charger or on recorded sounds drive a TestGame themselves and
 * read the stored level between steps.
 */
#include <gtest/gtest.h>

#include "support/attempts.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

// Letter N is refused 101 below its gap and taken at 99. In level 67 different pieces may fill the
// same box, but the last row brings nothing to box-a and so stays unanswered.
TEST(Jigsaw, TakesEachPieceOnlyNearItsOwnTarget) {
    const std::string tAndO = "drag letter-T gap-T; drag letter-O gap-O; ";
    expectAttempts({
        {"a", 60, tAndO + "drag letter-N gap-N@0,-101; expect-at letter-N 1120,432", 0},
        {"a", 60, tAndO + "drag letter-N gap-N@0,-99", 0, kAnswered},
        {"a", 69, "drag big-box load@0,50; expect-at big-box load@0,50", 0},
        {"b", 59, "drag letter-e1 box-e2; expect-at letter-e1 841,442", 0},
        {"a", 67, "drag pie box-pi; drag cat-big-z box-z2; drag small-z box-z1; drag toy-block box-a", 0,
         kAnswered},
        {"a", 67, "drag pie box-pi; drag pi box-pi; drag big-z box-z1; drag small-z box-z2", 0},
    });
}

TEST(Parliament, ATryAtTheSoundedIOrTheSilentWOnlyEarnsAWordAndLeavesTheAItsPiece) {
    expectAttempts({
        {"a", 59, "drag sounded-i 700,500; expect-shown remark; expect-hidden letters", 0},
        {"a", 59, "tap silent-w; expect-shown remark", 0},
        {"b", 44, "drag sounded-i 700,500; drag loose 860,490", 0, kAnswered},
    });
}

TEST(CountedGestures, AnswerNoSoonerThanTheyShould) {
    // Heights grow upwards, so going from 200 to 320 is an upward swipe. In level 65 two upward
    // swipes answer, and a downward one between them neither counts nor undoes the first.
    const std::string up = "swipe2 640,200 640,320";
    const std::string down = "swipe2 640,320 640,200";
    expectAttempts({
        {"a", 62, "repeat 3 tap ketchup; tap bottom-1; tap bottom-2; expect-shown second-drop", 0},
        {"b", 45, "shake; wait 0.5; expect-shown remark; tap bottom-1; expect-shown slipping", 0},
        {"a", 64, up + "; swipe2 300,100 600,100; drag pull 520,200; expect-shown complaint", 0},
        {"a", 64, "swipe2 380,380 380,260", 0, kAnswered},
        {"a", 65, "repeat 2 swipe2 1140,200 1140,320", 0, kAnswered},
        {"a", 65, up + "; " + down, 0},
        {"a", 65, up + "; " + down + "; " + up, 0, kAnswered},
    });
}

// The 50 frames at 970 are thrown away by a single frame at 870, so the 50 that follow at 871 are
// still one short. Had the count gone on, the level would have answered on the first of them.
TEST(PawScanner, NeedsFiftyOneStepsInARow) {
    TestGame game;
    game.play("level 63\nhold 0 signature\nmove 0 970 324\nframes 50\nmove 0 870 324\nframes 1");
    game.play("move 0 871 324\nframes 50\nexpect UnLockLevelNo 63\nframes 1\nexpect UnLockLevelNo 64");
}

// The print is dropped at the height of the bar and then gripped 20 below its middle, where a
// finger can still reach it.
TEST(PawScanner, ThePrintCannotBeLostUnderTheBar) {
    expectAttempts({{"b", 51, "drag signature 400,700; drag signature@0,-20 scanner", 0, kAnswered}});
}

TEST(ChargerCheck, OutlastsAFailingBridgeAndAnswersEightSecondsAfterThePlug) {
    TestGame game;
    game.play("charger off\nlevel 70\nwait 9\ncharger on");
    game.host().java.failAt(SimulatedJava::Step::CallBoolean);
    game.play("wait 9\nexpect UnLockLevelNo 70");
    game.host().java.failAt(std::nullopt);
    game.play("frames 1\ncharger off\nwait 7.9\nexpect UnLockLevelNo 70\nwait 0.2\nexpect UnLockLevelNo 71");
}

TEST(ChargerCheck, CheersOnlyForAChargerPluggedInDuringTheLevel) {
    TestGame already;
    already.play("level 70\nwait 1\nexpect-hidden cable-cheer");
    TestGame fresh;
    fresh.play("charger off\nlevel 70\nwait 1\ncharger on\nframes 1\nexpect-shown cable-cheer");
}

// The whole list of sounds is compared, so an empty one means that solving the level plays
// nothing.
TEST(QuietAnswers, PlayNoFanfare) {
    const std::vector<std::tuple<std::string, int, std::vector<std::string>>> levels{
        {"a", 71, {"Sound/Breaking Glasses"}}, {"a", 74, {}}, {"b", 61, {}}};
    for (const auto& [series, level, sounds] : levels) {
        TestGame game({.series = series});
        game.play("level " + std::to_string(level));
        game.solve();
        EXPECT_EQ(game.takeEvents("sound"), sounds) << series << level;
    }
}

// The two strokes of the second row cover the same breadth as one long stroke but do not add up. A
// slanting stroke must also get far enough: 1097 falls short, 1150 answers.
TEST(FiveVines, FallOnlyToOneStrokeFromTheLeft) {
    expectAttempts({
        {"a", 82, "drag 1200,410 250,410", 0},
        {"a", 82, "drag 250,410 1000,410; drag 1000,410 1200,410", 0},
        {"a", 82, "drag 300,470 1097,350", 0},
        {"b", 71, "drag 300,470 1150,350", 0, kAnswered},
    });
}

TEST(TapsThatAreRemembered, AreJudgedTogether) {
    // Sun and Moon without Star cost one life, and the rings are gone 1.1 seconds later. The
    // choice must then be made from the beginning, which is why Star alone costs a second life.
    const std::string failedCheck = "tap Sun; tap Moon; tap done; wait 1.1; expect-hidden sun-ring; ";
    expectAttempts({
        {"a", 84, failedCheck + "tap Star; tap done", 2},
        {"b", 73, failedCheck + "tap Star; tap Moon; tap Sun; expect-shown sun-ring; tap done", 1, kAnswered},
        {"a", 86, "tap circleTxt", 1},
        {"a", 86, "repeat 2 tap redbtn; tap circleTxt", 0, kAnswered},
        {"b", 75, "repeat 2 tap redbtn; wait 1.1; tap circleTxt", 1, kAnswered},
    });
}

TEST(WrongValues, CostALife) {
    expectAttempts({
        {"a", 66, "tap plus; tap answer; expect-hidden numeral", 1},
        {"a", 74, "type MAPS; tap answer; expect-text typed MAPS", 1},
        {"b", 66, "type STRIPE; tap answer", 1},
    });
}

// The second drag passes over the tummy and ends at 900,300, so a touch on the way is enough.
TEST(Frog, JumpsOnlyWhenTheStickTouchesAndTheStickGoesHome) {
    expectAttempts({
        {"b", 63, "drag bulrush tummy@-21,0; wait 1; expect-at bulrush 132,322", 0},
        {"b", 63, "drag bulrush tummy@19,0 900,300; wait 0.5", 0, kAnswered},
    });
}

TEST(ChangingSign, CyclesUntilItIsTapped) {
    TestGame game({.series = "b"});
    // Half a second in, each reading falls in the middle of a word's second and not on the change.
    game.play("level 68\nwait 0.5");
    // Hurry is shown once; after Quickly the round goes back to Faster.
    for (const std::string word : {"Hurry", "Faster", "Speedly", "Quickly", "Faster"}) {
        game.play("expect-text word " + word + "\nwait 1");
    }
    // The loop ends with Speedly on show. A second later an untouched sign would have moved on to
    // Quickly, so finding Speedly proves that the tap stopped it.
    game.play("tap board\nwait 1");
    EXPECT_EQ(game.find("board").child(0).text(), "Speedly");
}

// With the second iceberg only at 930 the sail does not go up. Once both are clear it is taken 29
// from the mast but not at 30, and a sail that has been taken cannot be pulled off again.
TEST(ThreeSails, WaitForBothIcebergsAndStayOnTheirMasts) {
    const std::string clear = "drag 2 170,226; drag 3 1110,226; ";
    expectAttempts({
        {"b", 86, "drag 2 170,226; drag 3 930,226; drag 4 main-mast; expect-at 4 540,140", 0},
        {"b", 86, clear + "drag 4 main-mast@30,0; expect-at 4 main-mast@30,0", 0},
        {"b", 86, clear + "drag 4 main-mast@29,0; drag 4 640,100; expect-at 4 main-mast", 0},
    });
}

}  // namespace
}  // namespace quillon::test
