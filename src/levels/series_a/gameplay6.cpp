/*
 * Connects first-series levels to drags, turns, typed words and one-off twins. buildLevel looks up
 * the current number and runs one function, which registers its handlers and returns; from then on
 * events and device movement drive the level. Most functions pass an answer reaction to a
 * mechanic, while some twins take the event name and do the listening themselves. Level 131
 * differs in keeping its state in an inherited member, where its handlers and the sash window
 * meet.
 */
#include "levels/series_a/gameplay6.h"

#include "levels/family/mechanics/compass_turn.h"
#include "levels/family/mechanics/drag.h"
#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/turn_over.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/ants.h"
#include "levels/family/twins/cake_left.h"
#include "levels/family/twins/four_wheels.h"
#include "levels/family/twins/price_tag.h"
#include "levels/family/twins/sash_window.h"
#include "levels/family/twins/scared_elephant.h"
#include "levels/family/twins/sea_bed_photo.h"
#include "levels/family/twins/three_finds.h"
#include "levels/family/twins/two_hands.h"
#include "levels/family/twins/vampire.h"
#include "levels/family/twins/vegetable_soup.h"
#include "levels/family/twins/weekday_slider.h"

namespace quillon {

Gameplay6::Gameplay6() : FirstSeriesController({.ms11Cheat = {127, 131, 137, 141, 147}}) {}

bool Gameplay6::buildLevel() {
    using Self = Gameplay6;
    // Each number appears once and has its own function. A level function that has no row here
    // would still compile but would not be run through this table.
    return buildFrom<Self>(
        {{126, &Self::level126}, {127, &Self::level127}, {128, &Self::level128}, {129, &Self::level129},
         {130, &Self::level130}, {131, &Self::level131}, {132, &Self::level132}, {133, &Self::level133},
         {134, &Self::level134}, {135, &Self::level135}, {136, &Self::level136}, {137, &Self::level137},
         {138, &Self::level138}, {139, &Self::level139}, {140, &Self::level140}, {141, &Self::level141},
         {142, &Self::level142}, {143, &Self::level143}, {144, &Self::level144}, {145, &Self::level145},
         {146, &Self::level146}, {147, &Self::level147}, {148, &Self::level148}, {149, &Self::level149},
         {150, &Self::level150}});
}

void Gameplay6::level126() {
    constexpr float kTurningSeconds = 1;
    answerWhenTurned(*this, Orientation::PortraitUpsideDown, kTurningSeconds, "Level126RightAns");
}

void Gameplay6::level127() {
    use<CompassTurn>(child(1), answerOn("Level127RightAns"));
}

void Gameplay6::level128() {
    constexpr float kSnapUnits = 20;
    // The limits are spelled out as a rule: 20 units, measured along the horizontal only, so
    // height does not count towards the match. `.returns` is switched off here, while levels 132
    // and 136 leave it at its default.
    const DragRule rule{.distance = kSnapUnits, .axis = Axis::Horizontal, .snaps = true, .returns = false};
    use<DragAndSnap>(object("Level128DragStartObj"), object("Level128DragEndObj"), rule,
                     answerOn("Level128RightAns"))
        .draggedBy("Level128DragArrow");
}

// A vegetable counts from far away, so it then hops into the pot, which its anchors are measured from.
void Gameplay6::level129() {
    constexpr float kReachUnits = 400;
    // Handed over as the rule's `.added` callback. It gets the vegetable's node but moves children
    // of the scene found by position, so those positions and the node names have to stay paired.
    const auto hopIn = [this](const Node& vegetable) {
        const auto place = [](Layout& layout, Vec2 corners) {
            layout.offset = corners;
            layout.extent = {};
        };
        // The spellings "Pateto" and "Carett" are compared exactly with the node's name, so they
        // must change together with the scene. A vegetable with any other name matches neither
        // test and stays where it was dropped.
        if (vegetable.name == "Pateto") place(child(2).layout, {-960, -145});
        if (vegetable.name == "Carett") place(child(5).layout, {-1400, -25});
    };
    const SoupRule rule{.tomato = object("Level129DragObjStart"),
                        .pot = object("Level129DragObjEnd"),
                        .distance = kReachUnits,
                        .added = hopIn};
    use<VegetableSoup>(rule, answerOn("Level129RightAns")).draggedBy("Level129DragObj");
}

void Gameplay6::level130() {
    on("Level130RightAns", seaBedPhoto(*this, "SnapHuman130"));
}

void Gameplay6::level131() {
    // The flag is inherited, not local, so it still exists when these handlers run. Finger down
    // sets it and finger up clears it, which makes it true just between the two events.
    on("OnLevel131RightFingerDown", [this] { isDragR = true; });
    on("OnLevel131RightFingerUp", [this] { isDragR = false; });
    sashWindow(*this, isDragR, "Level131RightAns");
}

void Gameplay6::level132() {
    constexpr float kSnapUnits = 50;
    const DragRule rule{.distance = kSnapUnits, .snaps = true};
    use<DragAndSnap>(object("Level132DragStart"), object("Level132DragEnd"), rule,
                     answerOn("Level132RightAns"))
        .draggedBy("Level132DragObj");
}

void Gameplay6::level133() {
    answerOn("Level133RightAns");
}

void Gameplay6::level134() {
    scaredElephant(*this, object("Level134DragStart"), object("Level134DragEnd"), "Level134RightAns")
        .draggedBy("Level134DragObj");
}

void Gameplay6::level135() {
    use<TypedAnswer>(child(1))
        .typedBy("Level135FillBlank", "Level135DeleteAplhabet")
        .judgedBy("Level135RightAns", "2000");
}

void Gameplay6::level136() {
    constexpr float kSnapUnits = 30;
    const DragRule rule{.distance = kSnapUnits, .snaps = true};
    use<DragAndSnap>(object("Level136DragStartObj"), object("Level136DragEndObj"), rule,
                     answerOn("Level136RightAns"))
        .draggedBy("Level136DragArrow");
}

void Gameplay6::level137() {
    constexpr float kTurningSeconds = 1.2F;
    // Levels 137, 139 and 140 all ask for the FaceDown orientation and differ in the turning time:
    // 1.2, 1 and 0.2 seconds.
    answerWhenTurned(*this, Orientation::FaceDown, kTurningSeconds, "Level137RightAns");
}

void Gameplay6::level138() {
    fourWheels(*this, "Level138DragCrcl", "Level138RightAns");
}

void Gameplay6::level139() {
    constexpr float kTurningSeconds = 1;
    answerWhenTurned(*this, Orientation::FaceDown, kTurningSeconds, "Level139RightAns");
}

void Gameplay6::level140() {
    constexpr float kTurningSeconds = 0.2F;
    answerWhenTurned(*this, Orientation::FaceDown, kTurningSeconds, "Level140RightAns");
}

void Gameplay6::level141() {
    // The drag event goes straight to the handler that the twin returns, and the answer reaction
    // goes into the twin, which thereby controls when the drag counts as solved.
    on("Level141DragObj", priceTag(*this, object("Level141DragObjStart"), answerOn("Level141RightAns")));
}

void Gameplay6::level142() {
    twoHands(*this, "Level142TapHand", answerOn("Level142RightAns"));
}

void Gameplay6::level143() {
    use<CakeLeft>(object("Level143DragObjStart"), answerOn("Level143RightAns")).draggedBy("Level143DragObj");
}

void Gameplay6::level144() {
    // Only the margin is given, so the brush keeps the default that ScratchRule defines; changing
    // that default would change this level but not 77, 79 or 83.
    use<ScratchOff>(ScratchRule{.margin = 200}, answerOn("Level144RightAns")).rubbedBy("lv144Drag");
}

void Gameplay6::level145() {
    smallAntsFirst(*this, "Level145AntTapped", answerOn("Level145RightAns"));
}

void Gameplay6::level146() {
    use<TypedAnswer>(child(1))
        .typedBy("Level146FillBlank", "Level146DeleteAplhabet")
        .judgedBy("Level146RightAns", "ACWLVQHD");
}

void Gameplay6::level147() {
    threeFinds(*this, "Level147BtnTapDown", "Level147RightAns");
}

void Gameplay6::level148() {
    answerOn("Level148RightAns");
}

void Gameplay6::level149() {
    vampireAtDawn(*this, "Level149RightAns");
}

void Gameplay6::level150() {
    weekdaySlider(*this, "Level150RightDay", answerOn("Level150RightAns"));
}

}  // namespace quillon
