/*
 * Sets up levels by tying named events to answers and handing many of the puzzles to mechanics and
 * shared helpers. buildLevel lists the method for each number; the method registers handlers and
 * returns, so what a handler uses later must be captured by value or outlive the method. level52
 * and level63 are worked out here instead: each tests a condition frame by frame and, once it
 * holds, calls answerAfter with the event that answerOn has bound.
 */
#include "levels/series_b/gameplay_three.h"

#include "levels/family/mechanics/drag.h"
#include "levels/family/mechanics/jigsaw.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/turn_counter.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/charger_check.h"
#include "levels/family/twins/jigsaws.h"
#include "levels/family/twins/paw_scanner.h"
#include "levels/family/twins/roman_ten.h"
#include "levels/family/twins/warm_egg.h"
#include "platform/log.h"

namespace quillon {

// With readsLivesFromHud set, livesBeforeMistake prefers the number on screen to the stored one.
// outOfLivesStopsCountdown stays false, so onOutOfLives does nothing for these levels.
Gameplaythree::Gameplaythree(Java& java)
    : SecondSeriesController(
          {.offers = {.ms3Cheat = {55, 61}, .ms11Cheat = {66}}, .readsLivesFromHud = true}),
      java_(java) {}

bool Gameplaythree::buildLevel() {
    using Self = Gameplaythree;
    return buildFrom<Self>({{46, &Self::level46},
                            {50, &Self::level50},
                            {51, &Self::level51},
                            {52, &Self::level52},
                            {53, &Self::level53},
                            {54, &Self::level54},
                            {55, &Self::level55},
                            {56, &Self::level56},
                            {57, &Self::level57},
                            {59, &Self::level59},
                            {60, &Self::level60},
                            {61, &Self::level61},
                            {62, &Self::level62},
                            {63, &Self::level63},
                            {64, &Self::level64},
                            {65, &Self::level65},
                            {66, &Self::level66}});
}

void Gameplaythree::level46() {
    warmEgg(*this, answerOn("Level52RightAnswer", {.show = {2}}))
        .pressedBy("OnLevel52PointerDown", "OnLevel52PointerUp");
}

void Gameplaythree::level50() {
    // Taken by reference, so that carveTen works with the level's own dial and not a copy.
    auto& dial = use<Picker>(child(7).child(0), numbers(0, 9));
    dial.steppedBy("Level55PlusAlphabet", "Level55MinusAlphbet");
    on("Level55RIghtAnswer", carveTen(*this, dial, "DeleyLevel55"));
}

void Gameplaythree::level51() {
    use<PawScanner>(object("Level59DragObj"), object("Level59EndObj"),
                    answerOn("Level59RightAnswer", {.show = {1}}))
        .draggedBy("Level59OnDrag");
}

// The screw comes out by stages as the phone turns anticlockwise; after two whole turns the box opens.
void Gameplaythree::level52() {
    constexpr float kFirstStageSeconds = 1.5F;
    constexpr float kOpeningSeconds = 3;
    const auto screw = fields().pictures("Screw");
    // Handed to keep, because both handlers below hold a reference to the counter after this
    // method has returned. It starts from the heading read while the level is being built.
    auto& turn = keep(TurnCounter(device().heading()));
    answerOn("Level49RightAnswer", {.sound = sound::kNone, .then = [this, open = picture("openBox")] {
                                        child(1).setPicture(open);
                                    }});
    on("OnBoxRotate", [this, &turn, screw] {
        // The event comes after a delay, so the turn is checked again. If it was requested at 0.3
        // turns and the phone has reached 0.6 by the time it fires, the later picture stays in
        // place.
        if (turn.degrees() <= kFullTurnDegrees / 2) child(1).setPicture(screw.at(0));
    });
    eachFrame([this, &turn, screw] {
        turn.follow(device().heading());
        const float turns = turn.degrees() / kFullTurnDegrees;
        // The largest turn is tested first, since 2.1 turns would also pass the test for 0.5. A
        // reading of 0.8 shows picture 1, 1.4 shows picture 2 and 2.1 shows picture 3. At zero or
        // below no branch runs and the picture stays as it was.
        if (turns > 2) {
            child(1).setPicture(screw.at(3));
            cue("unscrewed");
            for (const char* line : {"OneComplate", "TwoComplate"}) log::debug(line);
            answerAfter(kOpeningSeconds, "Level49RightAnswer");
        } else if (turns > 0.5F) {
            child(1).setPicture(screw.at(turns > 1 ? 2 : 1));
        } else if (turns > 0) {
            invoke("OnBoxRotate", kFirstStageSeconds);
        }
    });
}

void Gameplaythree::level53() {
    answerOn("Level53RightAnswer");
}

void Gameplaythree::level54() {
    answerOn("Level54RightAnswer");
}

void Gameplaythree::level55() {
    auto& word = use<Jigsaw>(DragRule{.distance = 100}, answerOn("Level50RightAnswer"));
    // Each part goes into three names: "Pi" gives Level50OnDragPi, Level50PiDragObj and
    // Level50PiObj. The loop variable is a std::string because two plain character pointers cannot
    // be joined with +.
    for (const std::string letter : {"Pi", "Z1", "Z2", "A"}) {
        word.piece("Level50OnDrag" + letter, "Level50" + letter + "DragObj", "Level50" + letter + "Obj");
    }
}

void Gameplaythree::level56() {
    answerOn("Level65RightAnswer", {.show = {1}});
}

void Gameplaythree::level57() {
    answerOn("Level64RightAnswer", {.show = {5}});
}

void Gameplaythree::level59() {
    spellThreeCows(*this, "Level51", answerOn("Level51RightAnswer", {.show = {2}}));
}

void Gameplaythree::level60() {
    use<ChargerCheck>(java_, "Level60RightAnswer");
}

void Gameplaythree::level61() {
    use<TypedAnswer>(child(14))
        .typedBy("Level56FillBlank", "Level56DeleteAplhabet")
        .judgedBy("Level56RightAns", "MAP", {.sound = sound::kNone});
}

void Gameplaythree::level62() {
    answerOn("Level63RightAnswer", {.show = {2}});
}

// The frog jumps as soon as the stick touches its spot. The stick goes home whenever it is let go.
void Gameplaythree::level63() {
    constexpr float kTouchUnits = 20;
    constexpr float kJumpSeconds = 2;
    Node& stick = object("Level58DragObj");
    on("Level58OnSticDrag", [this, &stick] { moveToPointer(*this, stick); });
    // The layout is copied while the level is being built, before any drag, so each drop restores
    // the starting place and not the last one.
    on("Level58OnSticDrop", [&stick, home = stick.layout] { stick.layout = home; });
    answerOn("Level58RightAnswer", {.show = {2}});
    eachFrame([this, &stick, &spot = object("Level58EndObj")] {
        // A distance of exactly 20 counts as touching; 20.5 does not. The test does not wait for
        // the stick to be let go.
        if (distance(stick, spot) > kTouchUnits) return;
        child(1).child(2).show();
        cue("FrogJump");
        answerAfter(kJumpSeconds, "Level58RightAnswer");
    });
}

void Gameplaythree::level64() {
    answerOn("Level57RightAnswer", {.show = {2}});
}

void Gameplaythree::level65() {
    use<ScratchOff>(ScratchRule{.margin = 15000},
                    answerOn("Level62RightAnswer", {.then = [this] { child(1).child(1).hide(); }}))
        .rubbedBy("lv62Drage");
}

void Gameplaythree::level66() {
    // Uses the same child and the same events as level61; only the expected word and the sound
    // differ.
    use<TypedAnswer>(child(14))
        .typedBy("Level56FillBlank", "Level56DeleteAplhabet")
        .judgedBy("Level56RightAns", "A");
}

}  // namespace quillon
