/*
 * Sets up twenty puzzle levels, mostly by handing named scene objects and events to shared
 * mechanics. buildLevel gives the base a table that pairs numbers with methods, and the method for
 * a level registers handlers that act later, during play. A mechanic is usually given an answerOn
 * reaction to call when it succeeds; the pickers and the typed word are instead judged against a
 * fixed text when their event arrives.
 */
#include "levels/series_b/gameplay_four.h"

#include <array>

#include "levels/family/mechanics/drag.h"
#include "levels/family/mechanics/holds.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/angle_dial.h"
#include "levels/family/twins/five_vines.h"
#include "levels/family/twins/jigsaws.h"
#include "levels/family/twins/keeping_still.h"
#include "levels/family/twins/launch_buttons.h"
#include "levels/family/twins/number_orders.h"
#include "levels/family/twins/parted_clouds.h"
#include "levels/family/twins/rubbish_bin.h"
#include "levels/family/twins/sun_moon_star.h"
#include "levels/series_b/three_sails.h"

namespace quillon {

// Each of these numbers also has a row in buildLevel's table, and must keep one if levels are
// moved to another class.
GameplayFour::GameplayFour() : SecondSeriesController({.offers = {.ms11Cheat = {71, 76, 81, 86}}}) {}

bool GameplayFour::buildLevel() {
    using Self = GameplayFour;
    // There is no row for 79, which GameplayFive handles, so the numbers pass straight from 78 to
    // 80.
    return buildFrom<Self>(
        {{58, &Self::level58}, {67, &Self::level67}, {68, &Self::level68}, {69, &Self::level69},
         {70, &Self::level70}, {71, &Self::level71}, {72, &Self::level72}, {73, &Self::level73},
         {74, &Self::level74}, {75, &Self::level75}, {76, &Self::level76}, {77, &Self::level77},
         {78, &Self::level78}, {80, &Self::level80}, {81, &Self::level81}, {82, &Self::level82},
         {83, &Self::level83}, {84, &Self::level84}, {85, &Self::level85}, {86, &Self::level86}});
}

void GameplayFour::level58() {
    nestThreeBoxes(*this);
}

void GameplayFour::level67() {
    use<ScratchOff>(ScratchRule{.margin = 220}, answerOn("Level71RightAns")).rubbedBy("lv71Drag");
}

// The board changes its word every second until it is tapped.
void GameplayFour::level68() {
    // Static, so the timer's lambda can use the words without capturing them after this method has
    // returned.
    static constexpr std::array kWords{"Faster", "Speedly", "Quickly"};
    constexpr float kWordSeconds = 1;
    answerOn("Level66RightAns", {.show = {3}});
    // The counter comes from keep() because the timer goes on using it by reference once this
    // method is over.
    every(kWordSeconds, kWordSeconds, [this, &changes = keep(std::size_t{0})] {
        // The remainder wraps the index: counts 0, 1 and 2 show the three words in order, and
        // count 3 gives "Faster" again. Once the level is solved the word on the board stays and
        // the counter stops too.
        if (!solved()) child(1).child(0).setText(kWords[changes++ % kWords.size()]);
    });
}

void GameplayFour::level69() {
    answerOn("Level78RightAns");
}

void GameplayFour::level70() {
    answerOn("Level82RightAns", {.show = {2}});
}

void GameplayFour::level71() {
    cutFiveVines(*this, "Level84RightAns");
}

void GameplayFour::level72() {
    use<ScratchOff>(ScratchRule{.margin = 800}, answerOn("Level79RightAns")).rubbedBy("lv79Drag");
}

void GameplayFour::level73() {
    tickSunMoonAndStar(*this, "Level83TapObj", "Level83RightAns");
}

void GameplayFour::level74() {
    // The word is compared when "Level68RightAns" arrives, so typing the last letter does not
    // answer by itself.
    use<TypedAnswer>(child(1))
        .typedBy("Level68FillBlank", "Level68DeleteAplhabet")
        .judgedBy("Level68RightAns", "DAYRATE");
}

void GameplayFour::level75() {
    pressRedThenCircle(*this, "Level72BtnTap", SecondRedPress::IsWrong, answerOn("Level72RightAns"));
}

void GameplayFour::level76() {
    constexpr float kSnapUnits = 50;
    use<DragAndSnap>(object("Level81DragStartObj"), object("Level81DragEndObj"),
                     DragRule{.distance = kSnapUnits, .snaps = true}, answerOn("Level81RightAns"))
        .draggedBy("Level81OnDrag");
}

void GameplayFour::level77() {
    useCloudsToPart(*this, object("Level74CloudOne"), object("Level74CloudTwo"), "Level74RightAns");
}

// The dial is a decoy: the answer does not look at it.
void GameplayFour::level78() {
    // Has no judgedBy, unlike the picker in level80, so no position of the dial can be wrong.
    use<Picker>(child(5).child(0), angles()).steppedBy("Level67PlusAlphabet", "Level67MinusAlphbet");
    answerOn("Level67RightAns", {.show = {6}});
}

void GameplayFour::level80() {
    // Uses the same stepping events as level78, but here the number shown matters: it has to read
    // "5" when the event arrives.
    use<Picker>(child(2).child(0), numbers(0, 6))
        .steppedBy("Level67PlusAlphabet", "Level67MinusAlphbet")
        .judgedBy("Leve70RightAnswer", "5");
}

void GameplayFour::level81() {
    useHudAnswerButton(answerOn("Level73RightAns", {.show = {7}}));
    // Asked for on every frame and not once at set-up, so the lives come back if something hides
    // them in between.
    eachFrame([this] { hud().showLives(); });
}

void GameplayFour::level82() {
    // rubbishDrag returns the handler for the drag event, so it has to be passed to on; calling it
    // alone would bind nothing to "Level75OnDrag".
    on("Level75OnDrag", rubbishDrag(*this, object("Level75dragEnd"), answerOn("Level75RightAns")));
}

void GameplayFour::level83() {
    // Each button needs its own pair of press and release events, and the three pairs are chained
    // onto one object so that they are weighed together.
    holdAllToAnswer(*this, "Level77RightAns")
        .button("Level77tapFirstBtnDown", "Level77tapFirstBtnUp")
        .button("Level77tapSecondBtnDown", "Level77tapSecondBtnUp")
        .button("Level77tapThirdBtnDown", "Level77tapThirdBtnUp");
}

void GameplayFour::level84() {
    numberedBalloons(*this, answerOn("Level76RightAns"))
        .tappedBy("Level76AsecndingOrder", "Level76AsecndingGo");
}

void GameplayFour::level85() {
    use<KeepingStill>(answerOn("Level85RightAns"));
}

void GameplayFour::level86() {
    use<ThreeSails>(answerOn("Level80RightAns"));
}

}  // namespace quillon
