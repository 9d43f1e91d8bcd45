#include "levels/series_a/gameplay2.h"

namespace quillon {

Gameplay2::Gameplay2() : FirstSeriesController({.ms3Cheat = {27}, .ms11Cheat = {31, 37, 41, 47}}) {}

bool Gameplay2::buildLevel() {
    using Self = Gameplay2;
    return buildFrom<Self>(
        {{26, &Self::level26}, {27, &Self::level27}, {28, &Self::level28}, {29, &Self::level29},
         {30, &Self::level30}, {31, &Self::level31}, {32, &Self::level32}, {33, &Self::level33},
         {34, &Self::level34}, {35, &Self::level35}, {36, &Self::level36}, {37, &Self::level37},
         {38, &Self::level38}, {39, &Self::level39}, {40, &Self::level40}, {41, &Self::level41},
         {42, &Self::level42}, {43, &Self::level43}, {44, &Self::level44}, {45, &Self::level45},
         {46, &Self::level46}, {47, &Self::level47}, {48, &Self::level48}, {49, &Self::level49},
         {50, &Self::level50}});
}

void Gameplay2::level26() {
    notBuiltYet();
}

void Gameplay2::level27() {
    notBuiltYet();
}

void Gameplay2::level28() {
    notBuiltYet();
}

void Gameplay2::level29() {
    notBuiltYet();
}

void Gameplay2::level30() {
    notBuiltYet();
}

void Gameplay2::level31() {
    notBuiltYet();
}

void Gameplay2::level32() {
    notBuiltYet();
}

void Gameplay2::level33() {
    notBuiltYet();
}

void Gameplay2::level34() {
    notBuiltYet();
}

void Gameplay2::level35() {
    notBuiltYet();
}

void Gameplay2::level36() {
    notBuiltYet();
}

void Gameplay2::level37() {
    notBuiltYet();
}

void Gameplay2::level38() {
    notBuiltYet();
}

void Gameplay2::level39() {
    notBuiltYet();
}

void Gameplay2::level40() {
    notBuiltYet();
}

void Gameplay2::level41() {
    notBuiltYet();
}

void Gameplay2::level42() {
    notBuiltYet();
}

void Gameplay2::level43() {
    notBuiltYet();
}

void Gameplay2::level44() {
    notBuiltYet();
}

void Gameplay2::level45() {
    notBuiltYet();
}

void Gameplay2::level46() {
    notBuiltYet();
}

void Gameplay2::level47() {
    notBuiltYet();
}

void Gameplay2::level48() {
    notBuiltYet();
}

void Gameplay2::level49() {
    notBuiltYet();
}

void Gameplay2::level50() {
    notBuiltYet();
}

}  // namespace quillon
