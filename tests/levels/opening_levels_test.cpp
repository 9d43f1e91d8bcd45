/*
 * Tries the early levels, and a few late ones built the same way, with drags, contacts, timed
 * taps, twists and typed answers. The tables pair a script that just fails with one that just
 * succeeds, so a changed limit shows up at once. The timed taps are too fine for a script: that
 * test steps the game itself and calls the level's own method, to place each tap on an exact step.
 * State is read back through the store and the HUD.
 */
#include <gtest/gtest.h>

#include "shell/progress.h"
#include "support/attempts.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

// In the second game the store already holds 4 lives while the bar still says 6. The bar must have
// caught up once the level is completed, two frames later.
TEST(HudAnswer, LeavesNoTraceInTheNextLevel) {
    TestGame first;
    first.play("level 6\nexpect-shown king-of-hearts\ntap hud-answer\ntap 640,360");
    first.play("expect-hidden king-of-hearts\nexpect-hidden hud-answer");

    TestGame second({.series = "b"});
    second.play(
        "level 6\ntap magician\nexpect LifeValue 4\nexpect-text lives-left 6\nset UnLockLevelNo int 7");
    second.hud().currentLevel()->CompleteLevelAns();
    second.play("frames 2\nexpect-text lives-left 4");
}

// The rows sit just outside and just inside a distance: 101 and 99 for the rounds, 501 and 499 for
// the sun.
TEST(DraggedPieces, AnswerOnlyWithinTheirDistance) {
    expectAttempts({
        {"a", 10, R"(drag "Yellow Round" "Red Round"@101,0)", 0},
        {"a", 10, R"(drag "Yellow Round" "Red Round"@99,0; expect-shown orange-on-red)", 0, kAnswered},
        {"a", 26, "tap 640,100", 0},
        {"a", 26, "drag sun empty-place@501,0", 0},
        {"a", 26, "drag sun empty-place@499,0", 0, kAnswered},
        {"a", 27, R"(drag loose loose@0,-45; expect-text question "Remove the Key from Donkey.")", 0},
        {"b", 13, "tap brass-key", 1},
        {"a", 179, "drag chick on-the-reel@51,0", 0},
        {"a", 180, R"(drag "Red Round" clown@101,0)", 0},
        {"a", 180, R"(drag "Red Round" clown; expect-shown red-nose)", 0, kAnswered},
        {"a", 181, "tap skunk", 0},
    });
}

// In the first row the red one reaches the clown but the yellow one is moved after it, so letting
// go of the red one does not answer. In the second the order is turned round and it does.
TEST(DraggedPieces, OfTwoFingersAnswerOnlyThroughThePieceDraggedLast) {
    const std::string bothHeld = R"(hold 0 "Red Round"; hold 1 "Yellow Round"; )";
    expectAttempts({
        {"a", 180, bothHeld + R"(slide 0 clown; slide 1 900,560; release 0; expect-at "Red Round" 560,448)",
         0},
        {"b", 180, bothHeld + R"(slide 1 900,560; slide 0 clown; release 0; expect-shown red-nose)", 0,
         kAnswered},
        {"a", 10,
         bothHeld +
             R"(slide 1 900,500; slide 0 300,560; release 0; release 1; expect-at "Red Round" 335,310; )"
             R"(expect-at "Yellow Round" 655,310)",
         0},
    });
}

// The straight way along 270 meets the pizza, costs a life and sends the dog back to 150,290. The
// way round at 570 is free.
TEST(Contacts, JoinSticksAndKeepTheDogFromPizza) {
    expectAttempts({
        {"a", 11, "drag dog 300,270 600,270 700,270 doorstep; expect-at dog 150,290", 1},
        {"a", 11, "drag dog 600,270; drag dog 300,570 1000,570 doorstep", 1, kAnswered},
        {"a", 14, R"(drag "Line 1" "Line 2"; drag "Line 3" "Line 4")", 0},
        {"a", 14, R"(drag "Line 1" 330,700; drag "Line 1" 530,620 "Line 2"; expect-hidden "Line 1")", 1},
        // The last stick meets only the part that the second has gained.
        {"a", 14, R"(drag "Line 1" "Line 2"; drag "Line 3" "Line 2"; drag "Line 4" 930,400 530,400)", 0,
         kAnswered},
        {"a", 168, "drag balloon barn", 1},
    });
}

// The pause of 2.1 seconds breaks the run of thumps and costs a life; in series b four quick ones
// afterwards still answer. At the lights, even 0.82 seconds after green is too early.
TEST(Timing, PunishesSlowThumpsAndEarlyStarts) {
    expectAttempts({
        {"a", 16, "repeat 3 tap alarm; wait 2.1; expect-hidden damage", 1},
        {"b", 12, "tap alarm; wait 2.1; repeat 4 tap alarm", 1, kAnswered},
        {"a", 17, "tap pedal", 1},
        {"a", 17, "await amber-lamp; tap pedal", 1},
        {"b", 10, "await green-lamp; wait 0.82; tap pedal", 1},
        {"a", 20, "tap baby; expect-shown cross; expect-shown dummy", 0},
    });
}

// A gap of 60 steps must fail wherever in a second the run begins, because rounding of the summed
// frame times could otherwise let some of them through.
TEST(TimedTaps, CountATapWithinASecondOfTheLastAndNeverOneASecondLaterWhateverTheStep) {
    constexpr int kStepsInASecond = 60;
    constexpr float kMinutes = 600;
    struct Case {
        const char* series;
        int level;
        const char* tap;
        int taps;
    };
    for (const auto& [series, level, tap, taps] :
         {Case{"a", 16, "Level16AlarmTap", 4}, Case{"b", 12, "Level9AlarmTap", 4},
          Case{"a", 50, "Level50MosquitoKill", 3}, Case{"b", 49, "Level45MosquitoKill", 3}}) {
        SCOPED_TRACE(std::string(series) + std::to_string(level));
        TestGame game({.series = series});
        game.play("level " + std::to_string(level));
        // The tap is called on the controller itself, so it uses up no steps and the gaps are
        // exactly the ones counted below.
        Component& controller = game.find(std::to_string(level)).get<Component>();
        // A run whose last gap is one second long, begun on each step of a second in turn.
        const auto run = [&](int lastGap) {
            for (int count = 1; count <= taps; ++count) {
                // Only the last gap is under test. With four taps the gaps are 59, 59 and 60
                // steps, so the run can break nowhere but at its end.
                if (count > 1) game.host().step(count < taps ? kStepsInASecond - 1 : lastGap);
                controller.call(tap);
            }
        };
        // Sixty failing runs follow, each started after a different number of extra steps.
        for (int offset = 0; offset < kStepsInASecond; ++offset) {
            game.host().step(offset);
            run(kStepsInASecond);
            ASSERT_EQ(storedLevel(game.store()), level) << "begun on step " << offset;
            // Broken off, which costs a life and ten seconds: both come back for the next run.
            game.play("wait 2.5\nset LifeValue int 5");
            // The lives were written straight to the store, so the HUD has to be told to show
            // them.
            game.hud().showLives();
            game.hud().CounterTime = kMinutes;
        }
        // The same run with its last gap one step shorter answers, which proves that the gap alone
        // made the others fail.
        run(kStepsInASecond - 1);
        EXPECT_EQ(storedLevel(game.store()), level + 1);
    }
}

// Twists add up: -79 falls short and costs a life, and -15 more makes -94, which answers. For the
// cat the two rows differ both in the spread and in when it is tapped: first in one, last in the
// other.
TEST(TwoFingers, TwistTheBlockAndSpreadTheCat) {
    expectAttempts({
        {"a", 18, "twist three 90; tap 640,100", 1},
        {"a", 18, "twist three -79; twist three -15", 1, kAnswered},
        {"b", 16, "twist 1000,100 -90", 0},
        {"a", 29, "pinch cat 100 300; tap cat; tap lion; tap buffalo; tap tiger; repeat 2 tap cow", 0},
        {"a", 29, "tap lion; tap buffalo; tap tiger; tap cow; repeat 2 pinch cat 100 210; tap cat", 0,
         kAnswered},
    });
}

// HUMAN is right in level 23 and wrong in its series b counterpart. A single wrong key is judged
// in level 22, and the value is back to a question mark 0.6 seconds later.
TEST(GivenAnswers, AreJudgedAsEachSeriesWantsThem) {
    expectAttempts({
        {"a", 15, "type BREAKS; tap answer", 1},
        {"a", 19, "tap answer", 1},
        {"b", 14, "tap answer", 1},
        {"a", 22, "tap key-8; wait 0.6; expect-text value ?", 1},
        {"b", 7, "tap key-8; tap key-9", 1},
        {"a", 23, "type HUMAN; tap answer", 0, kAnswered},
        {"b", 8, "type HUMAN; tap answer", 1},
        {"a", 171, "drag loose 266,448", 0},
    });
}

}  // namespace
}  // namespace quillon::test
