#include "levels/series_a/gameplay5.h"

namespace quillon {

Gameplay5::Gameplay5() : FirstSeriesController({.ms11Cheat = {101, 107, 111, 117, 121}}) {}

bool Gameplay5::buildLevel() {
    using Self = Gameplay5;
    return buildFrom<Self>(
        {{101, &Self::level101}, {102, &Self::level102}, {103, &Self::level103}, {104, &Self::level104},
         {105, &Self::level105}, {106, &Self::level106}, {107, &Self::level107}, {108, &Self::level108},
         {109, &Self::level109}, {110, &Self::level110}, {111, &Self::level111}, {112, &Self::level112},
         {113, &Self::level113}, {114, &Self::level114}, {115, &Self::level115}, {116, &Self::level116},
         {117, &Self::level117}, {118, &Self::level118}, {119, &Self::level119}, {120, &Self::level120},
         {121, &Self::level121}, {122, &Self::level122}, {123, &Self::level123}, {124, &Self::level124},
         {125, &Self::level125}});
}

void Gameplay5::level101() {
    notBuiltYet();
}

void Gameplay5::level102() {
    notBuiltYet();
}

void Gameplay5::level103() {
    notBuiltYet();
}

void Gameplay5::level104() {
    notBuiltYet();
}

void Gameplay5::level105() {
    notBuiltYet();
}

void Gameplay5::level106() {
    notBuiltYet();
}

void Gameplay5::level107() {
    notBuiltYet();
}

void Gameplay5::level108() {
    notBuiltYet();
}

void Gameplay5::level109() {
    notBuiltYet();
}

void Gameplay5::level110() {
    notBuiltYet();
}

void Gameplay5::level111() {
    notBuiltYet();
}

void Gameplay5::level112() {
    notBuiltYet();
}

void Gameplay5::level113() {
    notBuiltYet();
}

void Gameplay5::level114() {
    notBuiltYet();
}

void Gameplay5::level115() {
    notBuiltYet();
}

void Gameplay5::level116() {
    notBuiltYet();
}

void Gameplay5::level117() {
    notBuiltYet();
}

void Gameplay5::level118() {
    notBuiltYet();
}

void Gameplay5::level119() {
    notBuiltYet();
}

void Gameplay5::level120() {
    notBuiltYet();
}

void Gameplay5::level121() {
    notBuiltYet();
}

void Gameplay5::level122() {
    notBuiltYet();
}

void Gameplay5::level123() {
    notBuiltYet();
}

void Gameplay5::level124() {
    notBuiltYet();
}

void Gameplay5::level125() {
    notBuiltYet();
}

}  // namespace quillon
