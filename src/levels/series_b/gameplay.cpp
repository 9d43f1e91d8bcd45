#include "levels/series_b/gameplay.h"

#include "levels/family/mechanics/shake.h"
#include "levels/family/twins/broken_glass.h"

namespace quillon {

Gameplay::Gameplay() : SecondSeriesController({.offers = {.ms3Cheat = {13, 19, 27}}}) {}

bool Gameplay::buildLevel() {
    using Self = Gameplay;
    return buildFrom<Self>(
        {{1, &Self::level1},   {2, &Self::level2},   {3, &Self::level3},   {4, &Self::level4},
         {5, &Self::level5},   {6, &Self::level6},   {7, &Self::level7},   {8, &Self::level8},
         {9, &Self::level9},   {10, &Self::level10}, {11, &Self::level11}, {12, &Self::level12},
         {13, &Self::level13}, {14, &Self::level14}, {15, &Self::level15}, {16, &Self::level16},
         {17, &Self::level17}, {18, &Self::level18}, {19, &Self::level19}, {20, &Self::level20},
         {21, &Self::level21}, {25, &Self::level25}, {27, &Self::level27}, {28, &Self::level28},
         {29, &Self::level29}, {30, &Self::level30}});
}

void Gameplay::level1() {
    use<ShakeDetector>(kSecondSeriesShake, brokenGlass(*this, sound::kBreakingGlass));
}

void Gameplay::level2() {
    answerOn("Level3RightAns", {.show = {5}});
}

void Gameplay::level3() {
    notBuiltYet();
}

void Gameplay::level4() {
    answerOn("Level2RightAns", {.show = {5}});
}

void Gameplay::level5() {
    notBuiltYet();
}

void Gameplay::level6() {
    notBuiltYet();
}

void Gameplay::level7() {
    notBuiltYet();
}

void Gameplay::level8() {
    notBuiltYet();
}

void Gameplay::level9() {
    answerOn("Level14RightAnswer", {.show = {1, 6}});
}

void Gameplay::level10() {
    notBuiltYet();
}

void Gameplay::level11() {
    notBuiltYet();
}

void Gameplay::level12() {
    notBuiltYet();
}

void Gameplay::level13() {
    notBuiltYet();
}

void Gameplay::level14() {
    notBuiltYet();
}

void Gameplay::level15() {
    notBuiltYet();
}

void Gameplay::level16() {
    notBuiltYet();
}

void Gameplay::level17() {
    notBuiltYet();
}

void Gameplay::level18() {
    notBuiltYet();
}

void Gameplay::level19() {
    notBuiltYet();
}

void Gameplay::level20() {
    notBuiltYet();
}

void Gameplay::level21() {
    notBuiltYet();
}

void Gameplay::level25() {
    notBuiltYet();
}

void Gameplay::level27() {
    notBuiltYet();
}

void Gameplay::level28() {
    notBuiltYet();
}

void Gameplay::level29() {
    notBuiltYet();
}

void Gameplay::level30() {
    notBuiltYet();
}

}  // namespace quillon
