/*
 * Builds puzzles by binding named events to reactions, many of them made by shared mechanics and
 * helpers. The table in buildLevel leads from a level number to a method, which looks up its
 * nodes, registers its handlers and returns; the play then runs in those handlers. The number
 * inside an event or object name is not the level's number: level98 is answered by
 * Level111RightAns. Some names serve several levels, as Level118DragArrow does for level117,
 * level122 and level123, so a rename has to be followed through the other methods.
 */
#include "levels/series_b/gameplay_six.h"

#include "levels/family/mechanics/compass_turn.h"
#include "levels/family/mechanics/drag.h"
#include "levels/family/mechanics/turn_over.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/battery_juice.h"
#include "levels/family/twins/five_drops.h"
#include "levels/family/twins/four_wheels.h"
#include "levels/family/twins/green_button.h"
#include "levels/family/twins/sash_window.h"
#include "levels/family/twins/sea_bed_photo.h"
#include "levels/family/twins/sliding_sign.h"
#include "levels/family/twins/three_smiles.h"
#include "platform/log.h"

namespace quillon {

// The offer list uses the same numbers as the table in buildLevel. The two other rules keep their
// default of false, so lives come from LevelController and running out of them leaves the
// countdown flag alone.
GameplaySix::GameplaySix() : SecondSeriesController({.offers = {.ms11Cheat = {115, 121, 126}}}) {}

bool GameplaySix::buildLevel() {
    using Self = GameplaySix;
    // A new level needs a row here as well as a method, since the number is tied to the method
    // nowhere else in the class.
    return buildFrom<Self>({{98, &Self::level98},
                            {99, &Self::level99},
                            {100, &Self::level100},
                            {101, &Self::level101},
                            {110, &Self::level110},
                            {111, &Self::level111},
                            {113, &Self::level113},
                            {114, &Self::level114},
                            {115, &Self::level115},
                            {116, &Self::level116},
                            {117, &Self::level117},
                            {118, &Self::level118},
                            {120, &Self::level120},
                            {121, &Self::level121},
                            {122, &Self::level122},
                            {123, &Self::level123},
                            {124, &Self::level124},
                            {125, &Self::level125},
                            {126, &Self::level126}});
}

void GameplaySix::level98() {
    on("Level111TapGreenBtn", greenButtonTap(*this, answerOn("Level111RightAns")));
}

void GameplaySix::level99() {
    constexpr float kTurningSeconds = 1;
    answerWhenTurned(*this, Orientation::PortraitUpsideDown, kTurningSeconds, "Level112RightAns");
}

void GameplaySix::level100() {
    constexpr float kReachUnits = 50;
    use<FiveDrops>(object("LevelDragEndObj"), kReachUnits, answerOn("Level113RightAns"))
        .draggedBy("Level113DragObj");
}

void GameplaySix::level101() {
    use<ThreeSmiles>(answerOn("Level114RightAns")).tappedBy("Level113DragObj", "Level114CheckAns");
}

void GameplaySix::level110() {
    use<CompassTurn>(child(1), answerOn("Level117RightAns"));
}

void GameplaySix::level111() {
    // Both handlers take a copy of this lambda, because a reference to the local would dangle once
    // the method has returned. The flag isDragR is inherited, so it outlasts the method too.
    const auto hold = [this](bool held) {
        isDragR = held;
        log::debug(held ? "DownTrue" : "UpFalse");
    };
    on("OnRightFingerDown", [hold] { hold(true); });
    on("OnRightFingerUp", [hold] { hold(false); });
    sashWindow(*this, isDragR, "Level107RightAns");
}

void GameplaySix::level113() {
    constexpr float kTurningSeconds = 1;
    answerWhenTurned(*this, Orientation::PortraitUpsideDown, kTurningSeconds, "Level108RightAns");
}

void GameplaySix::level114() {
    answerOn("Level109RightAns");
}

void GameplaySix::level115() {
    on("Level124RightAns", batteryJuice(*this));
}

void GameplaySix::level116() {
    answerOn("Level120RightAns", {.show = {5}});
}

void GameplaySix::level117() {
    // The start object is looked up now, while the level is being built, not when the arrow is
    // dragged.
    on("Level118DragArrow", slidingSign(*this, object("Level118DragStartObj")));
    answerOn("Level121RightAns");
}

void GameplaySix::level118() {
    use<TypedAnswer>(child(1))
        .typedBy("Level123FillBlank", "Level123DeleteAplhabet")
        .judgedBy("Level123RightAns", "COFFEE");
}

void GameplaySix::level120() {
    on("Level110RightAns", seaBedPhoto(*this, "SnapHuman110"));
}

void GameplaySix::level121() {
    use<TypedAnswer>(child(1))
        .typedBy("Level115FillBlank", "Level115DeleteAplhabet")
        .judgedBy("Level115RightAns", "2000");
}

void GameplaySix::level122() {
    constexpr float kSnapUnits = 20;
    // The fields must stay in the order in which DragRule declares them, as C++ requires of
    // designated initialisers. This rule limits the drag to one axis and turns returning off;
    // level123 leaves both at their defaults.
    const DragRule rule{.distance = kSnapUnits, .axis = Axis::Horizontal, .snaps = true, .returns = false};
    use<DragAndSnap>(object("Level118DragStartObj"), object("LevelDragEndObj"), rule,
                     answerOn("Level118RightAns"))
        .draggedBy("Level118DragArrow");
}

void GameplaySix::level123() {
    constexpr float kSnapUnits = 30;
    const DragRule rule{.distance = kSnapUnits, .snaps = true};
    use<DragAndSnap>(object("Level118DragStartObj"), object("LevelDragEndObj"), rule,
                     answerOn("Level122RightAns"))
        .draggedBy("Level118DragArrow");
}

void GameplaySix::level124() {
    // Slightly longer than the 1 second that level126 asks for in the same orientation.
    constexpr float kTurningSeconds = 1.2F;
    answerWhenTurned(*this, Orientation::FaceDown, kTurningSeconds, "Level116RightAns");
}

void GameplaySix::level125() {
    fourWheels(*this, "Level119DragCrcl", "Level119RightAns");
}

void GameplaySix::level126() {
    constexpr float kTurningSeconds = 1;
    answerWhenTurned(*this, Orientation::FaceDown, kTurningSeconds, "Level125RightAns");
}

}  // namespace quillon
