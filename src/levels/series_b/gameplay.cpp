/*
 * Builds the opening levels of the second series by number, each from a dial, a typed word, a
 * shake or a one-off twin. Many event names carry a number other than the level's own: level 2
 * listens for "Level3RightAns" and level 4 for "Level2RightAns". Several levels also share the
 * same dial events, which works because buildLevel sets up only the function for the current
 * number. Go by the table and not by the strings when looking for a level.
 */
#include "levels/series_b/gameplay.h"

#include "levels/family/explanation_styles.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/shake.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/alarm_clock.h"
#include "levels/family/twins/broken_glass.h"
#include "levels/family/twins/chosen_number.h"
#include "levels/family/twins/hidden_parrots.h"
#include "levels/family/twins/leaking_tank.h"
#include "levels/family/twins/missing_sign.h"
#include "levels/family/twins/number_orders.h"
#include "levels/family/twins/pinata.h"
#include "levels/family/twins/pulled_letters.h"
#include "levels/family/twins/traffic_light.h"
#include "levels/props/ui_twist.h"
#include "platform/log.h"

namespace quillon {

Gameplay::Gameplay() : SecondSeriesController({.offers = {.ms3Cheat = {13, 19, 27}}}) {}

bool Gameplay::buildLevel() {
    log::debug("Oniq=======>" + std::to_string(number()));
    using Self = Gameplay;
    // The numbers are not continuous: after 21 come 25 and then 27 to 30. Numbers between them
    // have no row, so the lookup has no function to run for them.
    return buildFrom<Self>(
        {{1, &Self::level1},   {2, &Self::level2},   {3, &Self::level3},   {4, &Self::level4},
         {5, &Self::level5},   {6, &Self::level6},   {7, &Self::level7},   {8, &Self::level8},
         {9, &Self::level9},   {10, &Self::level10}, {11, &Self::level11}, {12, &Self::level12},
         {13, &Self::level13}, {14, &Self::level14}, {15, &Self::level15}, {16, &Self::level16},
         {17, &Self::level17}, {18, &Self::level18}, {19, &Self::level19}, {20, &Self::level20},
         {21, &Self::level21}, {25, &Self::level25}, {27, &Self::level27}, {28, &Self::level28},
         {29, &Self::level29}, {30, &Self::level30}});
}

void Gameplay::CompleteLevelAns() {
    // A skip must not carry level 6's false lives into the next level.
    if (number() == 6) hud().showLives();
    // Called last, so that the check above still sees the number of the level being completed.
    SecondSeriesController::CompleteLevelAns();
}

void Gameplay::level1() {
    use<ShakeDetector>(kSecondSeriesShake, brokenGlass(*this, sound::kBreakingGlass));
}

void Gameplay::level2() {
    answerOn("Level3RightAns", {.show = {5}});
}

void Gameplay::level3() {
    answerOn("Level7RightAnswer", {.show = {6}});
}

void Gameplay::level4() {
    answerOn("Level2RightAns", {.show = {5}});
}

void Gameplay::level5() {
    answerOn("Level11RightAnswer", {.show = {1, 6}});
}

// Whatever lives are left, the HUD shows a six beside its heart.
void Gameplay::level6() {
    useHudAnswerButton(answerOn("Level6RightAnswer", {.show = {1}}));
    const auto showSix = [this] {
        hud().heartShine().hide();
        hud().livesText().setText("6");
    };
    // Runs once at set-up, so the six is there from the start, and then on each frame, so that a
    // later change to the HUD's lives is covered again.
    atSetUp(showSix);
    eachFrame(showSix);
}

void Gameplay::level7() {
    chooseFive(*this, "Level13RightText", "Level13RightAnswer");
}

void Gameplay::level8() {
    use<TypedAnswer>(child(14))
        .typedBy("Level5FillBlank", "Level5DeleteAplhabet")
        .judgedBy("Level5RightAns", "HUMANBEING", {.show = {15}});
}

void Gameplay::level9() {
    answerOn("Level14RightAnswer", {.show = {1, 6}});
}

void Gameplay::level10() {
    use<TrafficLight>("Level21QuickTap", "Level21GreenSignal");
}

// Every letter is right.
void Gameplay::level11() {
    use<Picker>(child(5).child(0), alphabet()).steppedBy("Level4PlusAlphabet", "Level4MinusAlphbet");
    answerOn("Level4RightAns", {.show = {7}});
}

void Gameplay::level12() {
    smashAlarmClock(*this, {.show = {6}}).tappedBy("Level9AlarmTap", "Level9TimerTap");
}

void Gameplay::level13() {
    pullKeyFromDonkey(*this, object("Level24DragObj"), "Level24OnDrag", "Level24RightAnswer");
}

void Gameplay::level14() {
    // Uses the same dial node and step events as level 11, but here the chosen letter is judged
    // and has to be "A".
    use<Picker>(child(5).child(0), alphabet())
        .steppedBy("Level4PlusAlphabet", "Level4MinusAlphbet")
        .judgedBy("Level8RightAnswer", "A", {.show = {6}});
}

void Gameplay::level15() {
    explainWith(*this, kButterflyPicture);
    answerOn("Level19RightAnswer", {.show = {1}});
}

void Gameplay::level16() {
    judgeQuarterTurn(*this, "Level10RightAnswer");
}

void Gameplay::level17() {
    numberBubbles(*this, answerOn("Level17RightAnswer"))
        .tappedBy("Level17AsecndingOrder", "Level17AsecndingGo");
}

void Gameplay::level18() {
    leakingTank(*this, "Level18RightAnswer")
        .button("Level18tapFirstBtnDown", "Level18tapFirstBtnUp")
        .button("Level18tapSecondBtnDown", "Level18tapSecondBtnUp");
}

void Gameplay::level19() {
    use<Picker>(child(3).child(0), numbers(0, 9))
        .steppedBy("Level16PlusAlphabet", "Level16MinusAlphbet")
        .judgedBy("Level20RightAns", "2", {.show = {5, 6}});
}

void Gameplay::level20() {
    pinata(*this, "Level12RightAnswer");
}

void Gameplay::level21() {
    // The delete event is the one level 8 uses, while the typing event has its own name, so
    // renaming "Level5DeleteAplhabet" affects both levels.
    use<TypedAnswer>(child(14))
        .typedBy("Level15FillBlank", "Level5DeleteAplhabet")
        .judgedBy("Level15RightAns", "MISSISSIPPI");
}

void Gameplay::level25() {
    // Changing a copy keeps the shared rule intact for level 1, which uses it as it stands. Here
    // movement along Y does not count.
    ShakeRule shake = kSecondSeriesShake;
    shake.alsoAlongY = false;
    hiddenParrots(*this, shake, "Level16RightAns", {.show = {8}})
        .steppedBy("Level16PlusAlphabet", "Level16MinusAlphbet");
}

void Gameplay::level27() {
    // The dial starts on 3 and wraps, so the right 0 can be reached by three steps down or by
    // seven up, passing from 9 to 0.
    use<Picker>(child(3).child(0), numbers(0, 9), Picker::Wrapping{.start = 3})
        .steppedBy("Level16PlusAlphabet", "Level16MinusAlphbet")
        .judgedBy("Level22RightAnswer", "0", {.show = {2}});
}

void Gameplay::level28() {
    answerOn("Level23RightAnswer");
}

// The dial starts at 1 and stops at both ends.
void Gameplay::level29() {
    // `start` is a position in the list and not a value: position 0 holds -9, so position 10 holds
    // 1. The right answer, -1, is at position 8, two steps down.
    use<Picker>(child(2).child(0), numbers(-9, 9), Picker::Clamped{.start = 10})
        .steppedBy("Level16PlusAlphabet", "Level16MinusAlphbet")
        .judgedBy("Level25RightAnswer", "-1");
}

void Gameplay::level30() {
    missingSign(*this, object("Level26DragStartObj"), object("Level26DragEndObj"), "Level26RightAnswer")
        .draggedBy("Level26OnDrag");
}

}  // namespace quillon
