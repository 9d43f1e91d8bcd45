#include "levels/series_b/gameplay_two.h"

namespace quillon {

Gameplaytwo::Gameplaytwo()
    : SecondSeriesController({.offers = {.ms3Cheat = {35, 43, 49}},
                              .readsLivesFromHud = true,
                              .outOfLivesStopsCountdown = true}) {}

bool Gameplaytwo::buildLevel() {
    using Self = Gameplaytwo;
    return buildFrom<Self>(
        {{22, &Self::level22}, {23, &Self::level23}, {24, &Self::level24}, {26, &Self::level26},
         {31, &Self::level31}, {32, &Self::level32}, {33, &Self::level33}, {34, &Self::level34},
         {35, &Self::level35}, {36, &Self::level36}, {37, &Self::level37}, {38, &Self::level38},
         {39, &Self::level39}, {40, &Self::level40}, {41, &Self::level41}, {42, &Self::level42},
         {43, &Self::level43}, {44, &Self::level44}, {45, &Self::level45}, {47, &Self::level47},
         {48, &Self::level48}, {49, &Self::level49}});
}

void Gameplaytwo::level22() {
    notBuiltYet();
}

void Gameplaytwo::level23() {
    notBuiltYet();
}

void Gameplaytwo::level24() {
    notBuiltYet();
}

void Gameplaytwo::level26() {
    notBuiltYet();
}

void Gameplaytwo::level31() {
    notBuiltYet();
}

void Gameplaytwo::level32() {
    notBuiltYet();
}

void Gameplaytwo::level33() {
    notBuiltYet();
}

void Gameplaytwo::level34() {
    notBuiltYet();
}

void Gameplaytwo::level35() {
    notBuiltYet();
}

void Gameplaytwo::level36() {
    notBuiltYet();
}

void Gameplaytwo::level37() {
    notBuiltYet();
}

void Gameplaytwo::level38() {
    notBuiltYet();
}

void Gameplaytwo::level39() {
    notBuiltYet();
}

void Gameplaytwo::level40() {
    notBuiltYet();
}

void Gameplaytwo::level41() {
    notBuiltYet();
}

void Gameplaytwo::level42() {
    notBuiltYet();
}

void Gameplaytwo::level43() {
    notBuiltYet();
}

void Gameplaytwo::level44() {
    notBuiltYet();
}

void Gameplaytwo::level45() {
    notBuiltYet();
}

void Gameplaytwo::level47() {
    notBuiltYet();
}

void Gameplaytwo::level48() {
    notBuiltYet();
}

void Gameplaytwo::level49() {
    notBuiltYet();
}

}  // namespace quillon
