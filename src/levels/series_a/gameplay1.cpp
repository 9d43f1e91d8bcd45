#include "levels/series_a/gameplay1.h"

#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/shake.h"
#include "levels/family/twins/broken_glass.h"

namespace quillon {

Gameplay1::Gameplay1() : FirstSeriesController({.ms3Cheat = {7, 11, 17, 21}}) {}

bool Gameplay1::buildLevel() {
    using Self = Gameplay1;
    return buildFrom<Self>(
        {{1, &Self::level1},   {2, &Self::level2},   {3, &Self::level3},   {4, &Self::level4},
         {5, &Self::level5},   {6, &Self::level6},   {7, &Self::level7},   {8, &Self::level8},
         {9, &Self::level9},   {10, &Self::level10}, {11, &Self::level11}, {12, &Self::level12},
         {13, &Self::level13}, {14, &Self::level14}, {15, &Self::level15}, {16, &Self::level16},
         {17, &Self::level17}, {18, &Self::level18}, {19, &Self::level19}, {20, &Self::level20},
         {21, &Self::level21}, {22, &Self::level22}, {23, &Self::level23}, {24, &Self::level24},
         {25, &Self::level25}});
}

void Gameplay1::level1() {
    on("Level1RightAns", brokenGlass(*this, sound::kNone));
    use<ShakeDetector>(kFirstSeriesShake, brokenGlass(*this, sound::kBreakingGlass));
}

void Gameplay1::level2() {
    answerOn("Level2RightAns1", {.show = {4}});
    answerOn("Level2RightAns2", {.show = {5}});
}

void Gameplay1::level3() {
    answerOn("Level3RightAns", {.show = {5}});
}

void Gameplay1::level4() {
    auto& dial = use<Picker>(object("Level4NumberText"), numbers(0, 9));
    dial.steppedBy("Level4PlusAlphabet", "Level4MinusAlphbet");
    on("Level4RightAns", [&] { judge(dial.shows("8"), {.show = {5, 6}}); });
}

void Gameplay1::level5() {
    answerOn("Level5RightAns");
}

void Gameplay1::level6() {
    notBuiltYet();
}

void Gameplay1::level7() {
    notBuiltYet();
}

void Gameplay1::level8() {
    notBuiltYet();
}

void Gameplay1::level9() {
    notBuiltYet();
}

void Gameplay1::level10() {
    notBuiltYet();
}

void Gameplay1::level11() {
    notBuiltYet();
}

void Gameplay1::level12() {
    notBuiltYet();
}

void Gameplay1::level13() {
    notBuiltYet();
}

void Gameplay1::level14() {
    notBuiltYet();
}

void Gameplay1::level15() {
    notBuiltYet();
}

void Gameplay1::level16() {
    notBuiltYet();
}

void Gameplay1::level17() {
    notBuiltYet();
}

void Gameplay1::level18() {
    notBuiltYet();
}

void Gameplay1::level19() {
    notBuiltYet();
}

void Gameplay1::level20() {
    notBuiltYet();
}

void Gameplay1::level21() {
    notBuiltYet();
}

void Gameplay1::level22() {
    notBuiltYet();
}

void Gameplay1::level23() {
    notBuiltYet();
}

void Gameplay1::level24() {
    notBuiltYet();
}

void Gameplay1::level25() {
    notBuiltYet();
}

}  // namespace quillon
