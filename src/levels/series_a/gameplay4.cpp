/*
 * Sets up one first-series level at a time by wiring named events to reactions. The base class
 * calls buildLevel, a table turns the current number into one member function, and that function
 * registers handlers and returns, so the play itself happens later in callbacks. answerOn listens
 * for an event and also returns the reaction that answers the level, which is why its result can
 * be handed to a mechanic. State that callbacks need later comes from use or keep, not from plain
 * locals.
 */
#include "levels/series_a/gameplay4.h"

#include "levels/family/mechanics/drag.h"
#include "levels/family/mechanics/holds.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/angle_dial.h"
#include "levels/family/twins/five_vines.h"
#include "levels/family/twins/keeping_still.h"
#include "levels/family/twins/launch_buttons.h"
#include "levels/family/twins/number_orders.h"
#include "levels/family/twins/parted_clouds.h"
#include "levels/family/twins/rubbish_bin.h"
#include "levels/family/twins/sun_moon_star.h"
#include "platform/log.h"

namespace quillon {

Gameplay4::Gameplay4() : FirstSeriesController({.ms11Cheat = {77, 81, 87, 91, 97}}) {}

bool Gameplay4::buildLevel() {
    log::debug("Gameplay4 Level No :   " + std::to_string(number()));
    using Self = Gameplay4;
    // A new level needs a declaration in the header, a definition here and a row in this table,
    // since a number reaches its function only through its row. For example, 92 picks level92.
    return buildFrom<Self>(
        {{76, &Self::level76},  {77, &Self::level77}, {78, &Self::level78}, {79, &Self::level79},
         {80, &Self::level80},  {81, &Self::level81}, {82, &Self::level82}, {83, &Self::level83},
         {84, &Self::level84},  {85, &Self::level85}, {86, &Self::level86}, {87, &Self::level87},
         {88, &Self::level88},  {89, &Self::level89}, {90, &Self::level90}, {91, &Self::level91},
         {92, &Self::level92},  {93, &Self::level93}, {94, &Self::level94}, {95, &Self::level95},
         {96, &Self::level96},  {97, &Self::level97}, {98, &Self::level98}, {99, &Self::level99},
         {100, &Self::level100}});
}

void Gameplay4::level76() {
    answerOn("Level76RightAns", {.show = {2}});
}

void Gameplay4::level77() {
    // The follow-up in `.then` hides a node found by its position, so reordering the scene's
    // children would make it hide something else. Margin and brush are set per level: 15000 and
    // 150 here, but 220 and 25 in level 79.
    use<ScratchOff>(ScratchRule{.margin = 15000, .brush = 150},
                    answerOn("Level77RightAns", {.then = [this] { child(1).child(1).hide(); }}))
        .rubbedBy("lv77Drag");
}

void Gameplay4::level78() {
    use<TypedAnswer>(child(14))
        .typedBy("Level78FillBlank", "Level78DeleteAplhabet")
        .judgedBy("Level78RightAns", "A");
}

void Gameplay4::level79() {
    use<ScratchOff>(ScratchRule{.margin = 220, .brush = 25}, answerOn("Level79RightAns"))
        .rubbedBy("lv79Drag");
}

void Gameplay4::level80() {
    answerOn("Level80RightAns");
}

void Gameplay4::level81() {
    answerOn("Level81RightAns", {.show = {2}});
}

void Gameplay4::level82() {
    cutFiveVines(*this, "Level82RightAns");
}

void Gameplay4::level83() {
    use<ScratchOff>(ScratchRule{.margin = 800, .brush = 20}, answerOn("Level83RightAns"))
        .rubbedBy("lv83Drag");
}

void Gameplay4::level84() {
    tickSunMoonAndStar(*this, "Level84TapObj", "Level84RightAns");
}

void Gameplay4::level85() {
    use<TypedAnswer>(child(1))
        .typedBy("Level85FillBlank", "Level85DeleteAplhabet")
        .judgedBy("Level85RightAns", "DAYRATE");
}

void Gameplay4::level86() {
    pressRedThenCircle(*this, "Level86BtnTap", SecondRedPress::IsImpossible, answerOn("Level86RightAns"));
}

void Gameplay4::level87() {
    constexpr float kSnapUnits = 50;
    use<DragAndSnap>(object("Level87DragStartObj"), object("Level87DragEndObj"),
                     DragRule{.distance = kSnapUnits, .snaps = true}, answerOn("Level87RightAns"))
        .draggedBy("Level87OnDrag");
}

void Gameplay4::level88() {
    useCloudsToPart(*this, object("Level88CloudOne"), object("Level88CloudTwo"), "Level88RightAns");
}

// The dial is a decoy: the answer does not look at it.
void Gameplay4::level89() {
    use<Picker>(child(5).child(0), angles()).steppedBy("Level89PlusAlphabet", "Level89MinusAlphbet");
    answerOn("Level89RightAns", {.show = {6}});
}

void Gameplay4::level90() {
    answerOn("Level90RightAns", {.show = {5}});
}

// The right choice is given as the text "5" and has to lie within the 0 to 6 on offer, or no
// number of steps could reach it.
void Gameplay4::level91() {
    use<Picker>(child(2).child(0), numbers(0, 6))
        .steppedBy("Level91PlusAlphabet", "Level91MinusAlphbet")
        .judgedBy("Level91RightAns", "5");
}

void Gameplay4::level92() {
    // One reaction serves two triggers: the event it is registered for and the HUD's answer
    // button.
    useHudAnswerButton(answerOn("Level92RightAns", {.show = {7}}));
    eachFrame([this] { hud().showLives(); });
}

void Gameplay4::level93() {
    on("Level93OnDrag", rubbishDrag(*this, object("Level93dragEnd"), answerOn("Level93RightAns")));
}

void Gameplay4::level94() {
    holdAllToAnswer(*this, "Level94RightAns")
        .button("Level94tapFirstBtnDown", "Level94tapFirstBtnUp")
        .button("Level94tapSecondBtnDown", "Level94tapSecondBtnUp")
        .button("Level94tapThirdBtnDown", "Level94tapThirdBtnUp");
}

void Gameplay4::level95() {
    numberedBalloons(*this, answerOn("Level95RightAns"))
        .tappedBy("Level95AsecndingOrder", "Level95AsecndingGo");
}

void Gameplay4::level96() {
    // The press handler runs after this function has returned, so it needs a reference to the
    // mechanic itself; with plain `auto`, presses would restart a copy.
    auto& wait = use<KeepingStill>(answerOn("Level96RightAns"));
    onAnyPress([&] { wait.restart(); });
}

void Gameplay4::level97() {
    answerOn("Level97RightAns", {.show = {9}});
}

// The template's TwoSwipe lifts the ice, drops it and answers.
void Gameplay4::level98() {
    answerOn("Level98RightAns");
}

// A sign counts from the moment that a finger lets go of it.
void Gameplay4::level99() {
    auto& allTapped = keep(false);
    auto& colourTapped = keep(false);
    on("Level99tapAllTxtDown", [&] { allTapped = false; });
    on("Level99tapAllTxtUp", [&] { allTapped = true; });
    on("Level99tapColorTxtDown", [&] { colourTapped = false; });
    on("Level99tapColorTxtUp", [&] { colourTapped = true; });
    // Both flags start false, so neither sign counts before it is let go. Releasing one and then
    // the other makes both true, and the next frame answers; pressing the first again in between
    // clears its flag until it is released.
    eachFrame([&, answer = answerOn("Level99RightAns", {.show = {4, 5}})] {
        if (allTapped && colourTapped) answer();
    });
}

void Gameplay4::level100() {
    // The orientation is read at the moment of the event, so turning the device does nothing by
    // itself, and any orientation but LandscapeRight is judged as false.
    on("Level100RightAns", [this] { judge(device().orientation() == Orientation::LandscapeRight); });
}

}  // namespace quillon
