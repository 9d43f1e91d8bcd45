/*
 * Sets up levels 1 to 25, with a table that leads from the level's number to the method that
 * builds it. A method ties handler names to reactions, either directly through answerOn() and on()
 * or through a mechanic that is given the names. Handlers are called later by these texts, so a
 * name has to match its caller letter for letter, odd spelling included. Children are addressed by
 * index, which ties the methods to the order of the nodes under the root.
 */
#include "levels/series_a/gameplay1.h"

#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/shake.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/alarm_clock.h"
#include "levels/family/twins/broken_glass.h"
#include "levels/family/twins/chosen_number.h"
#include "levels/family/twins/loose_pieces.h"
#include "levels/family/twins/pulled_letters.h"
#include "levels/family/twins/round_pieces.h"
#include "levels/family/twins/three_faces.h"
#include "levels/family/twins/traffic_light.h"
#include "levels/props/ui_twist.h"

namespace quillon {

Gameplay1::Gameplay1() : FirstSeriesController({.ms3Cheat = {7, 11, 17, 21}}) {}

bool Gameplay1::buildLevel() {
    using Self = Gameplay1;
    // A level method is reached only through its row here, so the number and the method have to be
    // kept in step.
    return buildFrom<Self>(
        {{1, &Self::level1},   {2, &Self::level2},   {3, &Self::level3},   {4, &Self::level4},
         {5, &Self::level5},   {6, &Self::level6},   {7, &Self::level7},   {8, &Self::level8},
         {9, &Self::level9},   {10, &Self::level10}, {11, &Self::level11}, {12, &Self::level12},
         {13, &Self::level13}, {14, &Self::level14}, {15, &Self::level15}, {16, &Self::level16},
         {17, &Self::level17}, {18, &Self::level18}, {19, &Self::level19}, {20, &Self::level20},
         {21, &Self::level21}, {22, &Self::level22}, {23, &Self::level23}, {24, &Self::level24},
         {25, &Self::level25}});
}

std::string Gameplay1::lv14dragobjname() const {
    // Only level14() sets the pointer, so the other levels report an empty name.
    return sticks_ ? sticks_->lastDragged() : "";
}

void Gameplay1::level1() {
    // Two ways lead to a broken glass: a call of the handler, which brings no sound of its own,
    // and a shake, which brings the sound of breaking.
    on("Level1RightAns", brokenGlass(*this, sound::kNone));
    use<ShakeDetector>(kFirstSeriesShake, brokenGlass(*this, sound::kBreakingGlass));
}

void Gameplay1::level2() {
    answerOn("Level2RightAns1", {.show = {4}});
    answerOn("Level2RightAns2", {.show = {5}});
}

void Gameplay1::level3() {
    answerOn("Level3RightAns", {.show = {5}});
}

void Gameplay1::level4() {
    // The dial's choice is compared as text, which is why the right digit is given as a string.
    // Children 5 and 6 belong to the right answer only.
    use<Picker>(object("Level4NumberText"), numbers(0, 9))
        .steppedBy("Level4PlusAlphabet", "Level4MinusAlphbet")
        .judgedBy("Level4RightAns", "8", {.show = {5, 6}});
}

void Gameplay1::level5() {
    // Nothing is tested here: whatever calls the handler has already decided that the answer is
    // right.
    answerOn("Level5RightAns");
}

// The HUD's heart puts on a crown.
void Gameplay1::level6() {
    // answerOn() both registers the handler and returns its reaction, and the HUD's answer button
    // is given that same reaction.
    useHudAnswerButton(answerOn("Level6RightAns", {.show = {1}}));
    atSetUp([this] {
        hud().heartShine().hide();
        hud().LifeImage->child(0).hide();
        hud().LifeImage->child(1).show();
    });
}

void Gameplay1::level7() {
    honeyLetter(*this, object("Level7DragObj")).draggedBy("Level7OnDrag");
    answerOn("Level7RightAns", {.show = {2}});
}

void Gameplay1::level8() {
    answerOn("Level8RightAns", {.show = {6}});
}

void Gameplay1::level9() {
    answerOn("Level9RightAns");
}

void Gameplay1::level10() {
    dragRedOrYellow(*this, "Level10", "Level10RightAns");
}

// The piece's Line prop reports a touch of pizza.
void Gameplay1::level11() {
    // The drag has its own answer for when the piece reaches the end object, and a second handler
    // that sends the piece back without judging anything.
    auto& dog = use<DragAndSnap>(object("Level11DragStartObj"), object("Level11DragEndObj"),
                                 DragRule{.distance = 100, .snaps = true}, answerOn("Level11RightAns"));
    dog.draggedBy("Level11OnDrag");
    // Capturing by reference is sound although the method returns: dog is itself a reference, so
    // the lambda refers to the object that use() made and not to a local variable.
    on("Level11BacktoPosition", [&] { dog.putBack(); });
}

void Gameplay1::level12() {
    answerOn("Level12RightAns", {.show = {1, 6}});
}

void Gameplay1::level13() {
    answerOn("Level13RightAns");
}

// The sticks' Line props join them, and answer once all four are one.
void Gameplay1::level14() {
    // Kept so that lv14dragobjname() can tell which stick was dragged last.
    sticks_ = &use<LoosePieces>("Level14OnDrag", "Level14OnDrop");
    answerOn("Level14RightAns");
}

void Gameplay1::level15() {
    use<TypedAnswer>(child(13))
        .typedBy("Level15FillBlank", "Level15DeleteAplhabet")
        .judgedBy("Level15RightAns", "BRAKES");
}

void Gameplay1::level16() {
    smashAlarmClock(*this).tappedBy("Level16AlarmTap", "Level16TimerTap");
}

void Gameplay1::level17() {
    use<TrafficLight>("Level17QuickTap", "Level17GreenSignal");
}

void Gameplay1::level18() {
    // Needs a UITwist on child 1. A release with the rotation between 260 and 280 degrees is
    // right.
    judgeQuarterTurn(*this, "Level18RightAns");
}

void Gameplay1::level19() {
    use<Picker>(object("Level19NumberText"), numbers(0, 9))
        .steppedBy("Level19PlusAlphabet", "Level19MinusAlphbet")
        .judgedBy("Level19RightAns", "0", {.show = {5, 6}});
}

void Gameplay1::level20() {
    teaseToTears(*this, "Level20");
}

void Gameplay1::level21() {
    londonInFrance(*this, object("Level21DragObj")).draggedBy("Level21OnDrag");
    answerOn("Level21RightAns", {.show = {2}});
}

void Gameplay1::level22() {
    chooseFive(*this, "Level22RightText", "Level22RightAns");
}

void Gameplay1::level23() {
    auto& word = use<TypedAnswer>(child(14)).typedBy("Level23FillBlank", "Level23DeleteAplhabet");
    // Two answers are accepted, so the handler compares the word itself instead of leaving it to
    // judgedBy(), which the other typed levels give a single word. The longer answer is matched
    // without a space.
    on("Level23RightAns", [&] { judge(word.reads("HUMAN") || word.reads("HUMANBEING")); });
}

void Gameplay1::level24() {
    answerOn("Level24RightAns");
}

// Every letter is right.
void Gameplay1::level25() {
    use<Picker>(child(5).child(0), alphabet()).steppedBy("Level25PlusAlphabet", "Level25MinusAlphbet");
    answerOn("Level25RightAns", {.show = {7}});
}

}  // namespace quillon
