/*
 * Sets up twenty-four puzzle levels, many of which simply answer when one named event arrives. The
 * others add pickers, typed words, drags, scratching or shaking, either as the way to the answer
 * or as play beside it. buildLevel logs the level number and then passes the base its table of
 * numbers and methods. In this class the event names carry the same number as the method that uses
 * them, though some end in "RightAns" and others in "RightAnswer", and the ending must be kept
 * exactly.
 */
#include "levels/series_b/gameplay_nine.h"

#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/shake.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/bring_near.h"
#include "levels/family/twins/hidden_five.h"
#include "levels/family/twins/loose_pieces.h"
#include "levels/family/twins/pulled_letters.h"
#include "levels/family/twins/round_pieces.h"
#include "levels/family/twins/seven_clicks.h"
#include "levels/family/twins/shaken_to_light.h"
#include "levels/family/twins/three_faces.h"
#include "platform/log.h"

namespace quillon {

// Takes every rule at its default, so unlike the neighbouring controllers it lists no levels under
// ms11Cheat.
Gameplaynine::Gameplaynine() : SecondSeriesController(SecondSeriesRules{}) {}

bool Gameplaynine::buildLevel() {
    // Both lines are written before the table is searched, so the number is logged even if no row
    // matches it.
    log::debug("Oniq=======>" + std::to_string(number()));
    log::debug("Gameplaynine ::   " + std::to_string(number()));
    using Self = Gameplaynine;
    return buildFrom<Self>(
        {{166, &Self::level166}, {167, &Self::level167}, {168, &Self::level168}, {169, &Self::level169},
         {170, &Self::level170}, {171, &Self::level171}, {172, &Self::level172}, {173, &Self::level173},
         {174, &Self::level174}, {175, &Self::level175}, {176, &Self::level176}, {177, &Self::level177},
         {178, &Self::level178}, {179, &Self::level179}, {180, &Self::level180}, {181, &Self::level181},
         {182, &Self::level182}, {183, &Self::level183}, {184, &Self::level184}, {185, &Self::level185},
         {186, &Self::level186}, {187, &Self::level187}, {188, &Self::level188}, {189, &Self::level189}});
}

void Gameplaynine::level166() {
    answerOn("Level166RightAns");
}

void Gameplaynine::level167() {
    answerOn("Level167RightAns");
}

// A Receiver prop takes the right piece and answers.
void Gameplaynine::level168() {
    // Receives only the drag and drop events. The answer below has its own event, so dropping a
    // piece does not by itself lead to it from here.
    use<LoosePieces>("Level168OnDrag", "Level168OnDrop");
    answerOn("Level168RightAns", {.then = [] { log::debug("CorrectAnswer"); }});
}

void Gameplaynine::level169() {
    answerOn("Level169RightAns");
}

void Gameplaynine::level170() {
    use<TypedAnswer>(child(13))
        .typedBy("Level170FillBlank", "Level170DeleteAplhabet")
        .judgedBy("Level170RightAns", "BRAKES");
}

void Gameplaynine::level171() {
    // The drag gets no reaction to call, so the answer depends on "Level171RightAns" alone.
    // level172 and level185 are built the same way.
    honeyLetter(*this, object("Level171DragObj")).draggedBy("Level171OnDrag");
    answerOn("Level171RightAns", {.show = {2}});
}

void Gameplaynine::level172() {
    londonInFrance(*this, object("Level172DragObj")).draggedBy("Level172OnDrag");
    answerOn("Level172RightAns", {.show = {2}});
}

void Gameplaynine::level173() {
    teaseToTears(*this, "Level173");
}

void Gameplaynine::level174() {
    // A delay of 0 still goes through delayedAnswerOn, which here also swaps the scene: child 3
    // appears while children 1 and 2 disappear.
    use<ScratchOff>(ScratchRule{.margin = 300},
                    delayedAnswerOn("Level174RightAns", 0, {.show = {3}, .hide = {1, 2}}))
        .rubbedBy("lv174Drag");
}

void Gameplaynine::level175() {
    // The effects are given to judgedBy and belong to the right answer; the picker in level182
    // passes none.
    use<Picker>(object("Level175NumberText"), numbers(0, 9))
        .steppedBy("Level175PlusAlphabet", "Level175MinusAlphbet")
        .judgedBy("Level175RightAns", "8", {.show = {5, 6}});
}

void Gameplaynine::level176() {
    answerOn("Level176RightAns");
}

void Gameplaynine::level177() {
    answerOn("Level177RightAns");
}

void Gameplaynine::level178() {
    // The right value, "0", is the lowest the picker offers, and it is compared as text.
    use<Picker>(object("Level178NumberText"), numbers(0, 9))
        .steppedBy("Level178PlusAlphabet", "Level178MinusAlphbet")
        .judgedBy("Level178RightAns", "0", {.show = {5, 6}});
}

void Gameplaynine::level179() {
    // DragAndSnap and DragRule reach this file through one of the twins' headers, as the drag
    // mechanic is not included by name. Dropping an include that looks unneeded can therefore
    // break this level.
    use<DragAndSnap>(object("Level179DragStartObj"), object("Level179DragEndObj"),
                     DragRule{.distance = 50, .snaps = true}, answerOn("Level179RightAnswer"))
        .draggedBy("Level179OnDrag");
}

void Gameplaynine::level180() {
    dragRedOrYellow(*this, "Level180", "Level180RightAnswer");
}

void Gameplaynine::level181() {
    bringNear(*this, "Level181", "Level181RightAnswer", 1);
}

void Gameplaynine::level182() {
    use<Picker>(object("Level182NumberText"), numbers(0, 9))
        .steppedBy("Level182PlusAlphabet", "Level182MinusAlphbet")
        .judgedBy("Level182RightAns", "7");
}

void Gameplaynine::level183() {
    // Shaking is given the sound but not the answer, so the two are independent: the event below
    // answers whether or not the phone was shaken.
    shakeToLight(*this, kSecondSeriesShake, sound::kBreakingGlass);
    answerOn("Level183RightAns");
}

void Gameplaynine::level184() {
    // The node is looked up when the answer comes and not at set-up, since the call sits inside
    // the lambda.
    answerOn("Level184RightAns", {.then = [this] { child(2).child(0).show(); }});
}

void Gameplaynine::level185() {
    thousandPresses(*this, object("Level185DragObj")).draggedBy("Level185OnDrag");
    answerOn("Level185RightAns");
}

void Gameplaynine::level186() {
    constexpr int kHidingPlaces = 5;
    // The helper gets the prefix "Level186" in place of full event names, so renaming this level's
    // events means keeping that prefix in step.
    countHiddenFive(*this, "Level186", kHidingPlaces);
}

void Gameplaynine::level187() {
    // sevenClicks returns the handler for the counter event and is given the answer as a reaction,
    // which lets the clicks lead to it. answerOn also registers "Level187RightAns" as an event of
    // its own.
    on("Level187ClickCounter",
       sevenClicks(*this, object("Level187QuestionText"), answerOn("Level187RightAns")));
}

void Gameplaynine::level188() {
    answerOn("Level188RightAns");
}

void Gameplaynine::level189() {
    answerOn("Level189RightAns");
}

}  // namespace quillon
