/*
 * Builds first-series levels from shared parts: each function picks a mechanic or twin, gives it
 * scene objects, limits and event names, and passes it the reaction that answers the level.
 * buildLevel selects the function by number and returns once the handlers are in place. The event
 * names are plain strings that must match what raises them, odd spellings such as "DeleteAplhabet"
 * included, because the compiler cannot check them. Objects are found either by name or by child
 * position, so both must agree with the scene.
 */
#include "levels/series_a/gameplay5.h"

#include "levels/family/mechanics/drag.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/turn_over.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/battery_juice.h"
#include "levels/family/twins/driven_car.h"
#include "levels/family/twins/five_drops.h"
#include "levels/family/twins/green_button.h"
#include "levels/family/twins/hidden_five.h"
#include "levels/family/twins/pulled_letters.h"
#include "levels/family/twins/seven_clicks.h"
#include "levels/family/twins/shaken_dustbin.h"
#include "levels/family/twins/sliding_sign.h"
#include "levels/family/twins/three_smiles.h"
#include "levels/family/twins/tilted_view.h"
#include "platform/log.h"

namespace quillon {

Gameplay5::Gameplay5() : FirstSeriesController({.ms11Cheat = {101, 107, 111, 117, 121}}) {}

bool Gameplay5::buildLevel() {
    log::debug("Gameplay5 Level No :   " + std::to_string(number()));
    using Self = Gameplay5;
    // The member pointers share one signature, so each level function must stay a `void` without
    // parameters; what varies between levels is set inside the function.
    return buildFrom<Self>(
        {{101, &Self::level101}, {102, &Self::level102}, {103, &Self::level103}, {104, &Self::level104},
         {105, &Self::level105}, {106, &Self::level106}, {107, &Self::level107}, {108, &Self::level108},
         {109, &Self::level109}, {110, &Self::level110}, {111, &Self::level111}, {112, &Self::level112},
         {113, &Self::level113}, {114, &Self::level114}, {115, &Self::level115}, {116, &Self::level116},
         {117, &Self::level117}, {118, &Self::level118}, {119, &Self::level119}, {120, &Self::level120},
         {121, &Self::level121}, {122, &Self::level122}, {123, &Self::level123}, {124, &Self::level124},
         {125, &Self::level125}});
}

void Gameplay5::level101() {
    // The dial offers 0 to 5 and compares against the label "3", so narrowing the range below 3
    // would leave the level without a right choice.
    use<Picker>(child(2).child(0), numbers(0, 5))
        .steppedBy("Level101PlusAlphabet", "Level101MinusAlphbet")
        .judgedBy("Level101RightAns", "3");
}

void Gameplay5::level102() {
    constexpr float kAwayUnits = 100;
    // The target is a distance and not a place: no end object is passed, unlike in level 104,
    // where the dragged object has to come within 30 units of another.
    use<DragAway>(object("Level102DragStart"), DragRule{.distance = kAwayUnits, .returns = false},
                  answerOn("Level102RightAns"))
        .draggedBy("Level102DragObj");
}

void Gameplay5::level103() {
    // The tilt and the answer are wired separately. Scrolling the view is given no reaction to
    // call, so it cannot answer the level by itself.
    useTiltToScroll(*this, object("r1"));
    answerOn("Level103RightAns");
}

void Gameplay5::level104() {
    constexpr float kSnapUnits = 30;
    use<DragAndSnap>(object("Level104DragStart"), object("Level104dragEnd"),
                     DragRule{.distance = kSnapUnits, .snaps = true}, answerOn("Level104RightAns"))
        .draggedBy("Level104DragObj");
}

void Gameplay5::level105() {
    answerOn("Level105RightAns");
}

void Gameplay5::level106() {
    useDustbinToShake(*this, kFirstSeriesShake, "Level106RightAns");
}

void Gameplay5::level107() {
    on("Level107TapGreenBtn", greenButtonTap(*this, answerOn("Level107RightAns")));
}

void Gameplay5::level108() {
    constexpr float kTurningSeconds = 1;
    // The turning time is in seconds and is handed over together with the event name, so the
    // helper does the listening and no separate answerOn is needed.
    answerWhenTurned(*this, Orientation::PortraitUpsideDown, kTurningSeconds, "Level108RightAns");
}

void Gameplay5::level109() {
    constexpr float kReachUnits = 200;
    use<FiveDrops>(object("Level109DragEndObj"), kReachUnits, answerOn("Level109RightAns"))
        .draggedBy("Level109DragObj");
}

void Gameplay5::level110() {
    use<ThreeSmiles>(answerOn("Level110RightAns")).tappedBy("Level110DragObj", "Level110CheckAns");
}

void Gameplay5::level111() {
    constexpr float kAwayUnits = 130;
    // Same mechanic as level 102, but movement is measured on the vertical axis only and the limit
    // is 130 units, so a sideways drag brings the player no nearer.
    use<DragAway>(object("Level111DragStart"),
                  DragRule{.distance = kAwayUnits, .axis = Axis::Vertical, .returns = false},
                  answerOn("Level111RightAns"))
        .draggedBy("Level111DragObj");
}

void Gameplay5::level112() {
    // Levels 112 to 115 share this mechanic and differ only in the Drive value and the event
    // names. The pedal needs both events, since the press begins on one and ends on the other.
    use<DrivenCar>(Drive::ToTheMark, answerOn("Level112RightAns"))
        .pedal("OnLevel112AccPointerDown", "OnLevel112AccPointerUp");
}

void Gameplay5::level113() {
    use<DrivenCar>(Drive::Backwards, answerOn("Level113RightAns"))
        .pedal("OnLevel113AccPointerDown", "OnLevel113AccPointerUp");
}

void Gameplay5::level114() {
    use<DrivenCar>(Drive::OnTheCeiling, answerOn("Level114RightAns"))
        .pedal("OnLevel114AccPointerDown", "OnLevel114AccPointerUp");
}

void Gameplay5::level115() {
    use<DrivenCar>(Drive::ThroughTheGate, answerOn("Level115RightAns"))
        .pedal("OnLevel115AccPointerDown", "OnLevel115AccPointerUp");
}

void Gameplay5::level116() {
    // The thousand presses get no answer reaction, so dragging and answering stay independent and
    // the level is answered through the event below.
    thousandPresses(*this, object("Level116DragObj")).draggedBy("Level116OnDrag");
    answerOn("Level116RightAns");
}

void Gameplay5::level117() {
    constexpr int kChicksInFront = 4;
    countHiddenFive(*this, "Level117", kChicksInFront);
}

void Gameplay5::level118() {
    // The twin returns the handler for each click and holds the answer reaction, so it decides
    // which click triggers it. The same reaction also stays registered for its own event.
    on("Level118ClickCounter",
       sevenClicks(*this, object("Level118QuestionText"), answerOn("Level118RightAns")));
}

void Gameplay5::level119() {
    answerOn("Level119RightAns");
}

// The `Swipe` prop opens the curtains.
void Gameplay5::level120() {
    answerOn("Level120RightAns");
}

// The `Zoom_rotate` prop on the man calls the handler.
void Gameplay5::level121() {
    answerOn("Level121RightAns", {.then = [this] { child(2).child(0).show(); }});
}

void Gameplay5::level122() {
    // The right-answer event goes to the twin's own handler instead of answerOn, so raising it
    // does not by itself mean that the level is answered.
    on("Level122RightAns", batteryJuice(*this));
}

void Gameplay5::level123() {
    // Dragging the arrow only moves the sign. The answer hangs on its own event, so the two can be
    // changed separately.
    on("Level123DragArrow", slidingSign(*this, object("Level123DragStartObj")));
    answerOn("Level123RightAns");
}

void Gameplay5::level124() {
    use<TypedAnswer>(child(1))
        .typedBy("Level124FillBlank", "Level124DeleteAplhabet")
        .judgedBy("Level124RightAns", "COFFEE");
}

void Gameplay5::level125() {
    answerOn("Level125RightAns", {.show = {5}});
}

}  // namespace quillon
