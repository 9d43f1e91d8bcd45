/*
 * Sets up twenty puzzle levels, from simple drags to ones that combine postures, keys held
 * together or a running clock. buildLevel pairs numbers with methods, and the chosen method
 * registers events and frame checks that outlive it. Where a level needs several steps, the events
 * only record what has happened, and a frame check calls the closing scene once everything is in
 * place. Such records live in keep(), because the handlers hold them by reference.
 */
#include "levels/series_b/gameplay_seven.h"

#include "levels/family/mechanics/closing_scene.h"
#include "levels/family/mechanics/drag.h"
#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/tilt.h"
#include "levels/family/mechanics/turn_over.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/ants.h"
#include "levels/family/twins/cake_left.h"
#include "levels/family/twins/price_tag.h"
#include "levels/family/twins/scared_shark.h"
#include "levels/family/twins/three_finds.h"
#include "levels/family/twins/two_hands.h"
#include "levels/family/twins/vampire.h"
#include "levels/family/twins/vegetable_soup.h"
#include "levels/family/twins/weekday_slider.h"
#include "levels/family/twins/wishes.h"
#include "platform/store.h"
#include "shell/keys.h"

namespace quillon {

// The three numbers all have rows in buildLevel's table; the rules not named here keep their
// defaults.
Gameplayseven::Gameplayseven() : SecondSeriesController({.offers = {.ms11Cheat = {131, 136, 141}}}) {}

bool Gameplayseven::buildLevel() {
    using Self = Gameplayseven;
    // 119 stands apart from the run of 127 to 145, so the table must not be replaced by arithmetic
    // on the number.
    return buildFrom<Self>(
        {{119, &Self::level119}, {127, &Self::level127}, {128, &Self::level128}, {129, &Self::level129},
         {130, &Self::level130}, {131, &Self::level131}, {132, &Self::level132}, {133, &Self::level133},
         {134, &Self::level134}, {135, &Self::level135}, {136, &Self::level136}, {137, &Self::level137},
         {138, &Self::level138}, {139, &Self::level139}, {140, &Self::level140}, {141, &Self::level141},
         {142, &Self::level142}, {143, &Self::level143}, {144, &Self::level144}, {145, &Self::level145}});
}

void Gameplayseven::level119() {
    constexpr float kReachUnits = 100;
    const SoupRule rule{
        .tomato = object("LevelDragObjStart"), .pot = object("LevelDragObjEnd"), .distance = kReachUnits};
    // The drag event is spelt "Leleve133DragObj", and the string has to match the sender letter
    // for letter.
    use<VegetableSoup>(rule, answerOn("Level132RightAns")).draggedBy("Leleve133DragObj");
}

void Gameplayseven::level127() {
    constexpr float kTurningSeconds = 0.2F;
    // The phone must be face down, and the short time of 0.2 seconds goes with the turn.
    answerWhenTurned(*this, Orientation::FaceDown, kTurningSeconds, "Level130RightAns");
}

void Gameplayseven::level128() {
    use<DragAndSnap>(object("LevelDragObjStart"), object("LevelDragObjEnd"),
                     DragRule{.distance = 60, .axis = Axis::Horizontal, .snaps = true, .returns = false},
                     answerAfterScene(*this, "Level138RightAns", {.seconds = 1.2F}))
        .draggedBy("LevelDragObj");
}

void Gameplayseven::level129() {
    on("LevelDragObj", priceTag(*this, object("LevelDragObjStart"), answerOn("Level127RightAns")));
}

void Gameplayseven::level130() {
    twoHands(*this, "Level1126TapHand", answerOn("Level126RightAns"));
}

void Gameplayseven::level131() {
    use<CakeLeft>(object("LevelDragObjStart"), answerOn("Level131RightAns")).draggedBy("LevelDragObj");
}

void Gameplayseven::level132() {
    use<ScratchOff>(ScratchRule{.margin = 200}, answerOn("Level135RightAns")).rubbedBy("lv135Drage");
}

void Gameplayseven::level133() {
    // Runs at set-up and dereferences iqQuestionText, which must exist by then. The total of 166
    // is part of the text and does not follow the number of levels.
    atSetUp([this] { hud().iqQuestionText->setText(node().name + " of 166"); });
    smallAntsFirst(*this, "Level133AntTapped", answerOn("Level133RightAns"));
}

void Gameplayseven::level134() {
    use<TypedAnswer>(child(1))
        .typedBy("Level137FillBlank", "Level137DeleteAplhabet")
        .judgedBy("Level137RightAns", "DIABETES");
}

void Gameplayseven::level135() {
    threeFinds(*this, "LevelBtnTapDown", "Level134RightAns");
}

// Shift and the letter must be down together; letting go of either starts again.
void Gameplayseven::level136() {
    struct Held {
        bool shift = false;
        bool letter = false;
    };
    // One record for both keys, so that the release handler can reset them in a single assignment.
    auto& held = keep(Held{});
    // The conditional picks which flag to set. "Shift" and "Down" both count as the shift key, and
    // a key with any other name counts as the letter, so a new button on this event would pass for
    // the letter.
    on("LevelBtnTapDown",
       [&held](Node& key) { (key.name == "Shift" || key.name == "Down" ? held.shift : held.letter) = true; });
    // Clears both flags whichever key is let go. If the letter is still down when Shift is
    // released, the letter has to be pressed again as well.
    on("LevelBtnTaUp", [&held] { held = {}; });
    eachFrame([this, &held, typed = answerAfterScene(*this, "Level128RightAns", {.seconds = 1.5F})] {
        // Checked on each frame, so the order of the two presses does not matter; they need only
        // overlap.
        if (!held.shift || !held.letter) return;
        show({1});
        typed();
    });
}

void Gameplayseven::level137() {
    // The starting value comes from the level's own fields, with false as the fallback. A level
    // that stores true would open the box on the first check, without a swipe.
    bool& isSwipeUp = keep(fields().flag("isSwipeUp", false));
    on("OnSwipeUp", [&isSwipeUp] { isSwipeUp = true; });
    const Reaction opened = answerAfterScene(*this, "Level129RightAns", {.seconds = 1.5F});
    eachFrame([this, &isSwipeUp, opened, openBox = picture("openBox")] {
        // Nothing here resets the flag, so after the swipe the picture is set and opened is called
        // on each later run as well. Both must bear the repetition.
        if (!isSwipeUp) return;
        child(1).setPicture(openBox);
        opened();
    });
}

void Gameplayseven::level138() {
    answerOn("Level141RightAns");
}

// A tilt to the right first, and only then a turn.
void Gameplayseven::level139() {
    using enum Orientation;
    bool& tilted = keep(false);
    // Remembers the tilt for good and sends the cue only the first time, however often the phone
    // is tilted afterwards.
    use<RightTilt>([this, &tilted] {
        if (!std::exchange(tilted, true)) cue("tilted");
    });
    eachFrame([this, &tilted, fallsOut = answerAfterScene(*this, "Level136RightAns", {.seconds = 0})] {
        const Orientation posture = device().orientation();
        // The posture is read afresh and never stored, while the tilt is. A turn made and undone
        // before the tilt is lost, and a turn made while a modal is open counts only if it is
        // still held when the modal closes.
        const bool turned = posture == PortraitUpsideDown || posture == FaceDown || posture == LandscapeRight;
        if (tilted && turned && !modalOpen()) fallsOut();
    });
}

void Gameplayseven::level140() {
    vampireAtDawn(*this, "Level139RightAns");
}

void Gameplayseven::level141() {
    weekdaySlider(*this, "Level145RightDay", answerOn("Level145RightAns"));
}

// The answer is what the running countdown shows at that very moment.
void Gameplayseven::level142() {
    // A function and not a stored string, because each call must read the countdown afresh.
    const auto now = [this] { return store().getString(key::kCountdownText); };
    // As a hint the time would be stale at once, so the hint keeps its advice.
    amendExplanation([this, now](Explanation& explanation) {
        // Replaces the text only once the level is answered; before that the explanation passes
        // through unchanged.
        if (answered()) explanation.text = now();
    });
    auto& time = use<TypedAnswer>(child(15)).typedBy("Level142FillBlank", "Level142DeleteAplhabet");
    // Compares the typed text with the countdown as it stands when the event arrives, so an entry
    // that matched a moment ago can already be wrong. The lambda now is copied since it is a
    // local, while time refers to the object made by use.
    on("Level142RightAns", [&, now] { judge(time.reads(now())); });
}

void Gameplayseven::level143() {
    answerOn("Level144RightAns");
}

void Gameplayseven::level144() {
    scaredShark(*this, object("LevelDragObjStart"), object("LevelDragObjEnd"), 40, "Level143RightAns")
        .draggedBy("LevelDragObj");
}

void Gameplayseven::level145() {
    colourWishes(*this, "Level140TapColor", answerOn("Level140RightAns"));
}

}  // namespace quillon
