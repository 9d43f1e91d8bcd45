#include "levels/series_a/gameplay3.h"

namespace quillon {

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
    notBuiltYet();
}

void Gameplay3::level52() {
    notBuiltYet();
}

void Gameplay3::level53() {
    notBuiltYet();
}

void Gameplay3::level54() {
    notBuiltYet();
}

void Gameplay3::level55() {
    notBuiltYet();
}

void Gameplay3::level56() {
    notBuiltYet();
}

void Gameplay3::level57() {
    notBuiltYet();
}

void Gameplay3::level58() {
    notBuiltYet();
}

void Gameplay3::level59() {
    notBuiltYet();
}

void Gameplay3::level60() {
    notBuiltYet();
}

void Gameplay3::level61() {
    notBuiltYet();
}

void Gameplay3::level62() {
    notBuiltYet();
}

void Gameplay3::level63() {
    notBuiltYet();
}

void Gameplay3::level64() {
    notBuiltYet();
}

void Gameplay3::level65() {
    notBuiltYet();
}

void Gameplay3::level66() {
    notBuiltYet();
}

void Gameplay3::level67() {
    notBuiltYet();
}

void Gameplay3::level68() {
    notBuiltYet();
}

void Gameplay3::level69() {
    notBuiltYet();
}

void Gameplay3::level70() {
    notBuiltYet();
}

void Gameplay3::level71() {
    notBuiltYet();
}

void Gameplay3::level72() {
    notBuiltYet();
}

void Gameplay3::level73() {
    notBuiltYet();
}

void Gameplay3::level74() {
    notBuiltYet();
}

void Gameplay3::level75() {
    notBuiltYet();
}

}  // namespace quillon
