/*
 * Wires twenty-one puzzle levels to shared mechanics, with buildLevel's table leading from a level
 * number to the method that sets it up. Two ways of answering recur. answerOn ties a named event
 * to the answer and also yields the reaction that a mechanic calls when it succeeds, while judge
 * weighs a condition at the moment its event arrives. Several levels use object and event names
 * that carry another level's number, so a name must be looked up as a string and not inferred from
 * the method.
 */
#include "levels/series_b/gameplay_five.h"

#include <algorithm>
#include <array>

#include "levels/family/explanation_styles.h"
#include "levels/family/mechanics/drag.h"
#include "levels/family/mechanics/holds.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/strokes.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/driven_car.h"
#include "levels/family/twins/scared_elephant.h"
#include "levels/family/twins/shaken_dustbin.h"
#include "levels/family/twins/tilted_view.h"

namespace quillon {

// Each number listed here also has a row in the table below, where the levels do not form one
// unbroken run.
GameplayFive::GameplayFive() : SecondSeriesController({.offers = {.ms11Cheat = {91, 96, 102, 107}}}) {}

bool GameplayFive::buildLevel() {
    using Self = GameplayFive;
    // The rows jump from 79 to 87, from 97 to 102 and from 109 to 112, so a number in a gap has no
    // method in this class.
    return buildFrom<Self>({{79, &Self::level79},   {87, &Self::level87},   {88, &Self::level88},
                            {89, &Self::level89},   {90, &Self::level90},   {91, &Self::level91},
                            {92, &Self::level92},   {93, &Self::level93},   {94, &Self::level94},
                            {95, &Self::level95},   {96, &Self::level96},   {97, &Self::level97},
                            {102, &Self::level102}, {103, &Self::level103}, {104, &Self::level104},
                            {105, &Self::level105}, {106, &Self::level106}, {107, &Self::level107},
                            {108, &Self::level108}, {109, &Self::level109}, {112, &Self::level112}});
}

void GameplayFive::level79() {
    answerOn("Level87RightAns", {.show = {5}});
}

void GameplayFive::level87() {
    answerOn("Level97RightAns", {.show = {9}});
}

void GameplayFive::level88() {
    constexpr std::size_t kOneLetter = 1;
    explainWith(*this, kRiverPicture);
    use<TypedAnswer>(child(2), kOneLetter)
        .typedBy("Level93FillBlank", "Level93DeleteAplhabet")
        .judgedBy("Level93RightAns", "R");
}

void GameplayFive::level89() {
    answerOn("Level105RightAns");
}

void GameplayFive::level90() {
    holdAllToAnswer(*this, "Level88RightAns", {.show = {4, 5}})
        .button("Level88tapAllTxtDown", "Level88tapAllTxtUp")
        .button("Level88tapColorTxtDown", "Level88tapColorTxtUp");
}

void GameplayFive::level91() {
    // The posture is read when the event arrives, not followed from frame to frame, so turning the
    // phone to LandscapeRight does nothing until then.
    on("Level86RightAns", [this] { judge(device().orientation() == Orientation::LandscapeRight); });
}

void GameplayFive::level92() {
    // The picker runs over the numbers 0 to 5, but the right value is given as text, "3".
    use<Picker>(child(2).child(0), numbers(0, 5))
        .steppedBy("Level102PlusAlphabet", "Level102MinusAlphbet")
        .judgedBy("Level102RightAns", "3");
}

void GameplayFive::level93() {
    constexpr float kAwayUnits = 100;
    use<DragAway>(object("Level90DragStart"), DragRule{.distance = kAwayUnits, .returns = false},
                  answerOn("Level90RightAns"))
        .draggedBy("Level90DragObj");
}

void GameplayFive::level94() {
    // Scrolling by tilt and answering are wired separately; the answer does not check how far the
    // view has moved.
    useTiltToScroll(*this, object("r1"));
    answerOn("Level104RightAns");
}

void GameplayFive::level95() {
    constexpr float kSnapUnits = 30;
    use<DragAndSnap>(object("Level89DragStart"), object("Level89dragEnd"),
                     DragRule{.distance = kSnapUnits, .snaps = true}, answerOn("Level89RightAns"))
        .draggedBy("Level89DragObj");
}

void GameplayFive::level96() {
    answerOn("Level91RightAns");
}

void GameplayFive::level97() {
    useDustbinToShake(*this, kSecondSeriesShake, "Level95RightAns");
}

void GameplayFive::level102() {
    constexpr float kAwayUnits = 130;
    // Shares the object name "Level90DragStart" with level93 but listens to its own drag event,
    // moves on the vertical axis alone and asks for 130 units instead of 100.
    use<DragAway>(object("Level90DragStart"),
                  DragRule{.distance = kAwayUnits, .axis = Axis::Vertical, .returns = false},
                  answerOn("Level92RightAns"))
        .draggedBy("Level92DragObj");
}

// Children 1 to 5 are the strings, named after their colours. Each can be cut once.
void GameplayFive::level103() {
    constexpr int kStringsWanted = 3;
    constexpr float kFloatingSeconds = 1;
    // The order must match the order of the "Rops" pictures, because a name's position here picks
    // the picture. Being static, the array can be used in the lambda without a capture.
    static constexpr std::array kColours{"Black", "Red", "Blue", "Pink", "Orange"};
    answerOn("Level94RightAns");
    // The pictures and the count live inside the lambda, which is mutable so that cuts can grow
    // from one stroke to the next.
    use<Strokes>([this, cutPictures = fields().pictures("Rops"), cuts = 0](const Stroke& stroke) mutable {
        if (stroke.hits.empty()) return;
        // One stroke cuts at most one string, the first it hits, even when it crosses several.
        Node& string = *stroke.hits.front();
        // "Blue" stands at position 2 and so takes picture 2. A name that is not in kColours would
        // give 5, one past the last colour, so renaming a child means changing the array too.
        string.setPicture(cutPictures.at(std::ranges::find(kColours, string.name) - kColours.begin()));
        // Without its collider the string cannot be hit again, which keeps a second stroke over it
        // from raising cuts.
        string.collider.reset();
        cue(string.name);
        // A wrong string returns before the count is raised. Red, Black, Blue, Orange therefore
        // gives one wrong answer and still reaches three cuts at Orange.
        if (string.name == "Black" || string.name == "Pink") return LevelWrongAns();
        // Names the same event that answerOn registered above, but only after the floating time
        // has passed.
        if (++cuts == kStringsWanted) answerAfter(kFloatingSeconds, "Level94RightAns");
    });
}

// The number is right only once the missing sail is in its place.
void GameplayFive::level104() {
    constexpr float kReachUnits = 50;
    // Reaching the place within 50 units sends the cue and marks the drag as succeeded; the answer
    // is left to the event below.
    auto& sail = use<DragAndSnap>(object("Level96DragStart"), object("Level96DragEnd"),
                                  DragRule{.distance = kReachUnits}, [this] { cue("mended"); })
                     .draggedBy("Level96DragObj");
    on("Level96TapNo", [this](const std::string& number) { child(7).setText(number); });
    // Both parts are read when the event arrives. With "4" shown but the sail still loose the
    // judgement is false, and the same number passes once the sail is in place.
    on("Level96RightAns", [&] { judge(sail.succeeded() && child(7).text() == "4"); });
}

void GameplayFive::level105() {
    // The four car levels, 105 to 108, share these pedal events; they differ only in the Drive
    // mode and the answering event.
    use<DrivenCar>(Drive::ToTheMark, answerOn("Level98RightAns"))
        .pedal("OnLevel98AccPointerDown", "OnLevel98AccPointerUp");
}

void GameplayFive::level106() {
    use<DrivenCar>(Drive::Backwards, answerOn("Level99RightAns"))
        .pedal("OnLevel98AccPointerDown", "OnLevel98AccPointerUp");
}

void GameplayFive::level107() {
    use<DrivenCar>(Drive::OnTheCeiling, answerOn("Level100RightAns"))
        .pedal("OnLevel98AccPointerDown", "OnLevel98AccPointerUp");
}

void GameplayFive::level108() {
    use<DrivenCar>(Drive::ThroughTheGate, answerOn("Level101RightAns"))
        .pedal("OnLevel98AccPointerDown", "OnLevel98AccPointerUp");
}

void GameplayFive::level109() {
    scaredElephant(*this, object("Level96DragStart"), object("Level96DragEnd"), "Level106RightAns")
        .draggedBy("Level96DragObj");
}

void GameplayFive::level112() {
    constexpr float kSnapUnits = 50;
    const DragRule rule{.distance = kSnapUnits, .snaps = true};
    use<DragAndSnap>(object("Level96DragStart"), object("Level96DragEnd"), rule, answerOn("Level103RightAns"))
        .draggedBy("Level96DragObj");
}

}  // namespace quillon
