/*
 * Sets up levels 26 to 50 in the same way as the other controllers of the series: a table leads
 * from the number to a method, and the method ties handler names to reactions. Much of the play
 * lies in shared helpers, which get this controller, the objects to move and either a handler's
 * name or a ready reaction. A helper that takes a reaction decides when it runs; a plain
 * answerOn() runs when its handler is called.
 */
#include "levels/series_a/gameplay2.h"

#include <array>

#include "engine/widgets/audio_source.h"
#include "levels/family/explanation_styles.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/bring_near.h"
#include "levels/family/twins/candy_letters.h"
#include "levels/family/twins/hidden_parrots.h"
#include "levels/family/twins/leaking_tank.h"
#include "levels/family/twins/low_tide.h"
#include "levels/family/twins/lying_compass.h"
#include "levels/family/twins/missing_sign.h"
#include "levels/family/twins/number_orders.h"
#include "levels/family/twins/pinata.h"
#include "levels/family/twins/pulled_letters.h"
#include "levels/family/twins/rolling_eggs.h"
#include "levels/family/twins/tough_mosquito.h"
#include "platform/log.h"

namespace quillon {

Gameplay2::Gameplay2() : FirstSeriesController({.ms3Cheat = {27}, .ms11Cheat = {31, 37, 41, 47}}) {}

bool Gameplay2::buildLevel() {
    log::debug("Gameplay2 Level No :   " + std::to_string(number()));
    using Self = Gameplay2;
    return buildFrom<Self>(
        {{26, &Self::level26}, {27, &Self::level27}, {28, &Self::level28}, {29, &Self::level29},
         {30, &Self::level30}, {31, &Self::level31}, {32, &Self::level32}, {33, &Self::level33},
         {34, &Self::level34}, {35, &Self::level35}, {36, &Self::level36}, {37, &Self::level37},
         {38, &Self::level38}, {39, &Self::level39}, {40, &Self::level40}, {41, &Self::level41},
         {42, &Self::level42}, {43, &Self::level43}, {44, &Self::level44}, {45, &Self::level45},
         {46, &Self::level46}, {47, &Self::level47}, {48, &Self::level48}, {49, &Self::level49},
         {50, &Self::level50}});
}

void Gameplay2::level26() {
    bringNear(*this, "Level26", "Level26RightAns", 0.3F);
}

void Gameplay2::level27() {
    pullKeyFromDonkey(*this, object("Level27DragObj"), "Level27OnDrag", "Level27RightAns");
}

void Gameplay2::level28() {
    // ScratchOff gets the reaction and decides when enough is rubbed away, while "lv28Drag" brings
    // it the strokes. The answer shows child 3 in place of children 1 and 2. The brush is set to
    // 150 here, against 25 on levels 41 and 47.
    use<ScratchOff>(ScratchRule{.margin = 300, .brush = 150},
                    delayedAnswerOn("Level28RightAns", 0, {.show = {3}, .hide = {1, 2}}))
        .rubbedBy("lv28Drag");
}

// Each animal counts once. The cat's button is off until its Zoom_rotate prop has made it big.
void Gameplay2::level29() {
    // The order has to match the children from index 2 on: Cat is child 2, Lion 3, Buffello 4,
    // Tiger 5 and Cow 6. The names also complete the handlers, as in "Level29TaponCat".
    static constexpr std::array kAnimals{"Cat", "Lion", "Buffello", "Tiger", "Cow"};
    const Reaction answer = answerOn("Level29RightAns");
    // The handlers run after this method has returned and share one count, so it cannot be a local
    // variable.
    auto& tapped = keep(std::size_t{0});
    int index = 2;
    for (const std::string name : kAnimals) {
        // The child is looked up while the handler is being made, so each handler holds its own
        // animal and index++ moves on by one per name.
        on("Level29Tapon" + name, [this, &tapped, &animal = child(index++), answer] {
            node().get<AudioSource>().play();
            // Switching the animal off keeps a second tap from raising the count, so five means
            // five different animals.
            animal.interactable = false;
            if (++tapped == kAnimals.size()) answer();
        });
    }
}

void Gameplay2::level30() {
    explainWith(*this, kButterflyPicture);
    answerOn("Level30RightAns", {.show = {1}});
}

void Gameplay2::level31() {
    use<Picker>(child(5).child(0), alphabet())
        .steppedBy("Level31PlusAlphabet", "Level31MinusAlphbet")
        .judgedBy("Level31RightAns", "A", {.show = {6}});
}

void Gameplay2::level32() {
    answerOn("Level32RightAns");
}

void Gameplay2::level33() {
    pinata(*this, "Level33RightAns");
}

void Gameplay2::level34() {
    // The bubbles get the answer as a reaction and run it themselves, while tappedBy() only names
    // the two handlers that feed them.
    numberBubbles(*this, answerOn("Level34RightAns")).tappedBy("Level34AsecndingOrder", "Level34AsecndingGo");
}

void Gameplay2::level35() {
    // Each button() call pairs the handler for the finger going down with the one for it coming
    // up, so the two names must belong to the same button.
    leakingTank(*this, "Level35RightAns")
        .button("Level35tapFirstBtnDown", "Level35tapFirstBtnUp")
        .button("Level35tapSecondBtnDown", "Level35tapSecondBtnUp");
}

void Gameplay2::level36() {
    use<TypedAnswer>(child(14))
        .typedBy("Level36FillBlank", "Level36DeleteAplhabet")
        .judgedBy("Level36RightAns", "MISSISSIPPI");
}

void Gameplay2::level37() {
    lowTide(*this, object("Level37EndObj"), "Level37OnDrag", "Level37RightAns");
}

// The dial starts at 1 and stops at both ends.
void Gameplay2::level38() {
    // The start is an index and not a value: with -9 at index 0, index 10 holds 1. The wanted -1
    // is at index 8, two steps down.
    use<Picker>(child(2).child(0), numbers(-9, 9), Picker::Clamped{.start = 10})
        .steppedBy("Level38PlusAlphabet", "Level38MinusAlphbet")
        .judgedBy("Level38RightAns", "-1");
}

void Gameplay2::level39() {
    missingSign(*this, object("Level39DragStartObj"), object("Level39DragEndObj"), "Level39RightAns")
        .draggedBy("Level39OnDrag");
}

void Gameplay2::level40() {
    use<TypedAnswer>(child(14))
        .typedBy("Level40FillBlank", "Level40DeleteAplhabet")
        .judgedBy("Level40RightAns", "LIQUID", {.show = {15}, .sound = sound::kNone});
}

void Gameplay2::level41() {
    use<ScratchOff>(ScratchRule{.margin = 300, .brush = 25},
                    delayedAnswerOn("Level41RightAns", 0, {.show = {2}}))
        .rubbedBy("lv41Drag");
}

void Gameplay2::level42() {
    middleOfTheSea(*this, object("Level42DragObj"), "Level42RightAns").draggedBy("Level42OnDrag");
}

void Gameplay2::level43() {
    // The shake and the two stepping handlers serve one mechanic, so the parrots and the dial are
    // set up together.
    hiddenParrots(*this, kFirstSeriesShake, "Level43RightAns")
        .steppedBy("Level43PlusAlphabet", "Level43MinusAlphbet");
}

void Gameplay2::level44() {
    rollingEggs(*this, "Level44RightAns", {.show = {2}, .hide = {1}});
}

void Gameplay2::level45() {
    // The dial's text is the first child of child 3, found by position, so moving nodes in the
    // level would point the dial at something else.
    use<Picker>(child(3).child(0), numbers(0, 9))
        .steppedBy("Level45PlusAlphabet", "Level45MinusAlphbet")
        .judgedBy("Level45RightAns", "0", {.show = {2}});
}

void Gameplay2::level46() {
    answerOn("Level46RightAns");
}

void Gameplay2::level47() {
    explainInChangedFont(*this);
    // Differs from levels 28 and 41 in using the plain answerOn() and a margin of 120 instead of
    // 300.
    use<ScratchOff>(ScratchRule{.margin = 120, .brush = 25}, answerOn("Level47RightAns", {.show = {3}}))
        .rubbedBy("lv47Drag");
}

void Gameplay2::level48() {
    // The dragged object is passed by name here, where most levels pass the object itself.
    lyingCompass(*this, "Level48DragObj", "Level48RightAns");
}

void Gameplay2::level49() {
    use<CandyLetters>("Level49");
}

void Gameplay2::level50() {
    // This method registers no answer of its own, so the answer has to come from what
    // toughMosquito() sets up.
    toughMosquito(*this).tappedBy("Level50MosquitoKill", "Level50MosquitoTap");
}

}  // namespace quillon
