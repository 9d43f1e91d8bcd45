/*
 * Sets up levels 51 to 75: buildLevel() looks up the method by number, and the method joins
 * handler names to dials, typed words, drags and reactions. Some levels leave the judging to a
 * prop on one of their objects, which calls the right handler by its name. In others a mechanic
 * gets the answer as a reaction and runs it when its own condition is met. The handler names are
 * the only link to such callers, so both ends have to change together.
 */
#include "levels/series_a/gameplay3.h"

#include "levels/family/mechanics/jigsaw.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/shake.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/balloon_order.h"
#include "levels/family/twins/charger_check.h"
#include "levels/family/twins/jigsaws.h"
#include "levels/family/twins/ketchup.h"
#include "levels/family/twins/paw_scanner.h"
#include "levels/family/twins/pulled_letters.h"
#include "levels/family/twins/roman_ten.h"
#include "levels/family/twins/shaken_to_light.h"
#include "levels/family/twins/warm_egg.h"

namespace quillon {

// The Java object is taken for one level only: level70() hands it to ChargerCheck.
Gameplay3::Gameplay3(Java& java) : FirstSeriesController({.ms11Cheat = {51, 57, 61, 67, 71}}), java_(java) {}

bool Gameplay3::buildLevel() {
    using Self = Gameplay3;
    return buildFrom<Self>(
        {{51, &Self::level51}, {52, &Self::level52}, {53, &Self::level53}, {54, &Self::level54},
         {55, &Self::level55}, {56, &Self::level56}, {57, &Self::level57}, {58, &Self::level58},
         {59, &Self::level59}, {60, &Self::level60}, {61, &Self::level61}, {62, &Self::level62},
         {63, &Self::level63}, {64, &Self::level64}, {65, &Self::level65}, {66, &Self::level66},
         {67, &Self::level67}, {68, &Self::level68}, {69, &Self::level69}, {70, &Self::level70},
         {71, &Self::level71}, {72, &Self::level72}, {73, &Self::level73}, {74, &Self::level74},
         {75, &Self::level75}});
}

void Gameplay3::level51() {
    // The three names are all that the mechanic gets, so both the order of the taps and the
    // verdict are its own affair.
    use<BalloonOrder>("Level51RedButton", "Level51GreenButton", "Level51BluHeart");
}

void Gameplay3::level52() {
    answerOn("Level52RightAns", {.show = {6}});
}

void Gameplay3::level53() {
    use<TypedAnswer>(child(14))
        .typedBy("Level53FillBlank", "Level53DeleteAplhabet")
        .judgedBy("Level53RightAns", "MOTHER");
}

void Gameplay3::level54() {
    // Thirty-one values, from 0 to 30, and the choice is compared as the text "27".
    use<Picker>(child(0).child(0), numbers(0, 30))
        .steppedBy("Level54PlusAlphabet", "Level54MinusAlphbet")
        .judgedBy("Level54RightAns", "27");
}

void Gameplay3::level55() {
    answerOn("Level55RightAns");
}

void Gameplay3::level56() {
    use<Picker>(child(1).child(0), numbers(0, 6))
        .steppedBy("Level56PlusAlphabet", "Level56MinusAlphbet")
        .judgedBy("Level56RightAns", "0");
}

void Gameplay3::level57() {
    // The egg gets the answer as a reaction, and the down and up handlers tell it when the press
    // begins and ends.
    warmEgg(*this, answerOn("Level57RightAns")).pressedBy("OnLevel57PointerDown", "OnLevel57PointerUp");
}

void Gameplay3::level58() {
    answerOn("Level58RightAns");
}

void Gameplay3::level59() {
    // The answer is reachable in two ways: the drag mechanic holds the reaction, and the same
    // reaction stands under the handler's name.
    parliament(*this, object("Level59DragObj"), answerOn("Level59RightAns")).draggedBy("Level59OnDrag");
}

void Gameplay3::level60() {
    spellTon(*this, "Level60", answerOn("Level60RightAns", {.show = {1}}));
}

void Gameplay3::level61() {
    use<Picker>(child(1).child(0), numbers(0, 9))
        .steppedBy("Level61PlusAlphabet", "Level61MinusAlphbet")
        .judgedBy("Level61RightAns", "5");
}

void Gameplay3::level62() {
    thumpKetchup(*this, "Level62RightAns");
}

void Gameplay3::level63() {
    // The scanner gets the dragged object, its target and the reaction, and "Level63OnDrag" brings
    // it the movement.
    use<PawScanner>(object("Level63DragObj"), object("Level63EndObj"),
                    answerOn("Level63RightAns", {.show = {1}}))
        .draggedBy("Level63OnDrag");
}

// TwoSwipe answers on a swipe down.
void Gameplay3::level64() {
    // The prop calls this very name when its swipe ends, so a change here has to be made in
    // TwoSwipe as well.
    answerOn("Level64RightAns");
}

// TwoSwipe answers on the second swipe up.
void Gameplay3::level65() {
    answerOn("Level65RightAns");
}

void Gameplay3::level66() {
    // The dial is held in a variable because carveTen() needs it too, to work with the digit that
    // has been chosen.
    auto& dial = use<Picker>(child(7).child(0), numbers(0, 9));
    dial.steppedBy("Level66PlusAlphabet", "Level66MinusAlphbet");
    // carveTen() returns what the handler will run, so this level goes through on() and not
    // through judgedBy() like the plain dials.
    on("Level66RightAns", carveTen(*this, dial, "DeleyLevel66"));
}

// Each box has two pieces, and either will do.
void Gameplay3::level67() {
    auto& word = use<Jigsaw>(DragRule{.distance = 100}, answerOn("Level67RightAns"));
    for (const std::string set : {"First", "Second"}) {
        for (const std::string letter : {"Pi", "Z1", "Z2", "A"}) {
            // The set is part of the handler's and the piece's name but not of the target's. First
            // and Z1 give "Level67OnDragFirstZ1", "Level67FirstZ1DragObj" and "Level67EndZ1Obj";
            // Second and Z1 give a piece of their own with the same target. Eight pieces thus
            // share four boxes.
            const std::string piece = set + letter;
            word.piece("Level67OnDrag" + piece, "Level67" + piece + "DragObj", "Level67End" + letter + "Obj");
        }
    }
}

void Gameplay3::level68() {
    answerOn("Level68RightAns", {.show = {1}});
}

void Gameplay3::level69() {
    // No handler names are given, so the pieces, the drags and the answer are all set up by the
    // helper.
    nestThreeBoxes(*this);
}

void Gameplay3::level70() {
    use<ChargerCheck>(java_, "Level70RightAns");
}

void Gameplay3::level71() {
    // The shake has the sound of breaking glasses, and the answer adds none of its own.
    shakeToLight(*this, kFirstSeriesShake, sound::kBreakingGlasses);
    answerOn("Level71RightAns", {.sound = sound::kNone});
}

void Gameplay3::level72() {
    spellThreeCows(*this, "Level72", answerOn("Level72RightAns", {.show = {2}}));
}

void Gameplay3::level73() {
    answerOn("Level73RightAns", {.show = {2}});
}

void Gameplay3::level74() {
    use<TypedAnswer>(child(14))
        .typedBy("Level74FillBlank", "Level74DeleteAplhabet")
        .judgedBy("Level74RightAns", "MAP", {.sound = sound::kNone});
}

void Gameplay3::level75() {
    // The dial's text is found through a named field here, so unlike the dials found by child
    // index it does not depend on the order of the nodes.
    use<Picker>(object("Level75NumberText"), numbers(0, 9))
        .steppedBy("Level75PlusAlphabet", "Level75MinusAlphbet")
        .judgedBy("Level75RightAns", "7");
}

}  // namespace quillon
