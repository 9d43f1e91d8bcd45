#include "levels/series_b/gameplay_four.h"

namespace quillon {

GameplayFour::GameplayFour() : SecondSeriesController({.offers = {.ms11Cheat = {71, 76, 81, 86}}}) {}

bool GameplayFour::buildLevel() {
    using Self = GameplayFour;
    return buildFrom<Self>(
        {{58, &Self::level58}, {67, &Self::level67}, {68, &Self::level68}, {69, &Self::level69},
         {70, &Self::level70}, {71, &Self::level71}, {72, &Self::level72}, {73, &Self::level73},
         {74, &Self::level74}, {75, &Self::level75}, {76, &Self::level76}, {77, &Self::level77},
         {78, &Self::level78}, {80, &Self::level80}, {81, &Self::level81}, {82, &Self::level82},
         {83, &Self::level83}, {84, &Self::level84}, {85, &Self::level85}, {86, &Self::level86}});
}

void GameplayFour::level58() {
    notBuiltYet();
}

void GameplayFour::level67() {
    notBuiltYet();
}

void GameplayFour::level68() {
    notBuiltYet();
}

void GameplayFour::level69() {
    notBuiltYet();
}

void GameplayFour::level70() {
    notBuiltYet();
}

void GameplayFour::level71() {
    notBuiltYet();
}

void GameplayFour::level72() {
    notBuiltYet();
}

void GameplayFour::level73() {
    notBuiltYet();
}

void GameplayFour::level74() {
    notBuiltYet();
}

void GameplayFour::level75() {
    notBuiltYet();
}

void GameplayFour::level76() {
    notBuiltYet();
}

void GameplayFour::level77() {
    notBuiltYet();
}

void GameplayFour::level78() {
    notBuiltYet();
}

void GameplayFour::level80() {
    notBuiltYet();
}

void GameplayFour::level81() {
    notBuiltYet();
}

void GameplayFour::level82() {
    notBuiltYet();
}

void GameplayFour::level83() {
    notBuiltYet();
}

void GameplayFour::level84() {
    notBuiltYet();
}

void GameplayFour::level85() {
    notBuiltYet();
}

void GameplayFour::level86() {
    notBuiltYet();
}

}  // namespace quillon
