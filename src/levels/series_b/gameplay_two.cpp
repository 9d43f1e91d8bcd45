/*
 * Assembles levels from typed answers, pickers, scratch surfaces and shared puzzle helpers, with
 * plain answer events for the simplest ones. buildLevel ties each number to a method that binds
 * events by name and then returns, leaving the handlers to carry the play. Names are shared
 * between levels: level34 and level39 type through the same Level27 events, and level41 to level43
 * step their dials through the same Level31 events. Changing such a name for one level means
 * checking the others.
 */
#include "levels/series_b/gameplay_two.h"

#include "levels/family/explanation_styles.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/balloon_order.h"
#include "levels/family/twins/candy_letters.h"
#include "levels/family/twins/jigsaws.h"
#include "levels/family/twins/ketchup.h"
#include "levels/family/twins/low_tide.h"
#include "levels/family/twins/lying_compass.h"
#include "levels/family/twins/pulled_letters.h"
#include "levels/family/twins/rolling_eggs.h"
#include "levels/family/twins/tough_mosquito.h"
#include "platform/log.h"

namespace quillon {

// Both HUD rules are on here: the lives count is read from the text on screen, and running out of
// lives clears isIQpause.
Gameplaytwo::Gameplaytwo()
    : SecondSeriesController({.offers = {.ms3Cheat = {35, 43, 49}},
                              .readsLivesFromHud = true,
                              .outOfLivesStopsCountdown = true}) {}

bool Gameplaytwo::buildLevel() {
    using Self = Gameplaytwo;
    return buildFrom<Self>(
        {{22, &Self::level22}, {23, &Self::level23}, {24, &Self::level24}, {26, &Self::level26},
         {31, &Self::level31}, {32, &Self::level32}, {33, &Self::level33}, {34, &Self::level34},
         {35, &Self::level35}, {36, &Self::level36}, {37, &Self::level37}, {38, &Self::level38},
         {39, &Self::level39}, {40, &Self::level40}, {41, &Self::level41}, {42, &Self::level42},
         {43, &Self::level43}, {44, &Self::level44}, {45, &Self::level45}, {47, &Self::level47},
         {48, &Self::level48}, {49, &Self::level49}});
}

void Gameplaytwo::level22() {
    lowTide(*this, object("Level35EndObj"), "Level35OnDrag", "Level35RightAnswer");
}

void Gameplaytwo::level23() {
    middleOfTheSea(*this, object("Level28DragObj"), "Level28RightAns").draggedBy("Level28OnDrag");
}

void Gameplaytwo::level24() {
    answerOn("Level37RightAnswer");
}

void Gameplaytwo::level26() {
    rollingEggs(*this, "Level34RightAnswer", {.show = {1, 3}, .hide = {2}});
}

void Gameplaytwo::level31() {
    explainInChangedFont(*this);
    // The margin differs from level to level: 120 here, 300 in level38.
    use<ScratchOff>(ScratchRule{.margin = 120}, answerOn("Level39RightAnswer", {.show = {3}}))
        .rubbedBy("lv39Drag");
}

void Gameplaytwo::level32() {
    lyingCompass(*this, "Level46DragObj", "Level46RightAnswer");
}

void Gameplaytwo::level33() {
    explainWith(*this, kTurnedWordPicture);
    answerOn("Level43RightAnswer", {.show = {3}});
}

void Gameplaytwo::level34() {
    // The expected word is all that sets the typing itself apart from level39, which reads MOTHER
    // from the same child. The extra options concern only what happens on a right answer.
    use<TypedAnswer>(child(14))
        .typedBy("Level27FillBlank", "Level27DeleteAplhabet")
        .judgedBy("Level27RightAns", "LIQUID", {.show = {15}, .sound = sound::kNone});
}

void Gameplaytwo::level35() {
    use<CandyLetters>("Level29");
}

void Gameplaytwo::level36() {
    use<BalloonOrder>("Level33RedButton", "Level33GreenButton", "Level33BluHeart");
}

void Gameplaytwo::level37() {
    answerOn("Level38RightAnswer");
}

void Gameplaytwo::level38() {
    use<ScratchOff>(ScratchRule{.margin = 300}, delayedAnswerOn("Level32RightAns", 0, {.show = {2}}))
        .rubbedBy("lv32Drag");
}

void Gameplaytwo::level39() {
    use<TypedAnswer>(child(14))
        .typedBy("Level27FillBlank", "Level27DeleteAplhabet")
        .judgedBy("Level27RightAns", "MOTHER");
}

void Gameplaytwo::level40() {
    // The answer takes two steps. Level30RightAns switches off the canvas button and shows the
    // extra item, then passes on to Delay30Level, the event to which the real answer is bound.
    // Binding the answer to Level30RightAns directly would skip that preparation.
    answerOn("Delay30Level");
    on("Level30RightAns", [this] {
        hud().canvasButton().interactable = false;
        show({6});
        answerAfter(0, "Delay30Level");
    });
}

void Gameplaytwo::level41() {
    // The answer is given as text and must be a value the dial can reach: 27 lies within 0 to 30.
    // The same holds for level42, where 0 is the low end of the range, and for level43.
    use<Picker>(child(0).child(0), numbers(0, 30))
        .steppedBy("Level31PlusAlphabet", "Level31MinusAlphbet")
        .judgedBy("Level31RightAnswer", "27", {.show = {4}});
}

void Gameplaytwo::level42() {
    use<Picker>(child(1).child(0), numbers(0, 6))
        .steppedBy("Level31PlusAlphabet", "Level31MinusAlphbet")
        .judgedBy("Level36RightAnswer", "0", {.show = {7}, .then = [] { log::debug("Level42"); }});
}

void Gameplaytwo::level43() {
    use<Picker>(child(1).child(0), numbers(0, 9))
        .steppedBy("Level31PlusAlphabet", "Level31MinusAlphbet")
        .judgedBy("Level40RightAnswer", "5");
}

void Gameplaytwo::level44() {
    // The dragged object has the same name as in level23, but the drag event is a different one.
    parliament(*this, object("Level28DragObj"), answerOn("Level47RightAnswer")).draggedBy("Level47OnDrag");
}

void Gameplaytwo::level45() {
    thumpKetchup(*this, "Level42RightAnswer");
}

void Gameplaytwo::level47() {
    spellTon(*this, "Level44", answerOn("Level44RightAnswer", {.show = {1}}));
}

void Gameplaytwo::level48() {
    answerOn("Level48RightAnswer");
}

void Gameplaytwo::level49() {
    toughMosquito(*this).tappedBy("Level45MosquitoKill", "Level45MosquitoTap");
}

}  // namespace quillon
