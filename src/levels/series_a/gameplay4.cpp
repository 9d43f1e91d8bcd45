#include "levels/series_a/gameplay4.h"

namespace quillon {

Gameplay4::Gameplay4() : FirstSeriesController({.ms11Cheat = {77, 81, 87, 91, 97}}) {}

bool Gameplay4::buildLevel() {
    using Self = Gameplay4;
    return buildFrom<Self>(
        {{76, &Self::level76},  {77, &Self::level77}, {78, &Self::level78}, {79, &Self::level79},
         {80, &Self::level80},  {81, &Self::level81}, {82, &Self::level82}, {83, &Self::level83},
         {84, &Self::level84},  {85, &Self::level85}, {86, &Self::level86}, {87, &Self::level87},
         {88, &Self::level88},  {89, &Self::level89}, {90, &Self::level90}, {91, &Self::level91},
         {92, &Self::level92},  {93, &Self::level93}, {94, &Self::level94}, {95, &Self::level95},
         {96, &Self::level96},  {97, &Self::level97}, {98, &Self::level98}, {99, &Self::level99},
         {100, &Self::level100}});
}

void Gameplay4::level76() {
    notBuiltYet();
}

void Gameplay4::level77() {
    notBuiltYet();
}

void Gameplay4::level78() {
    notBuiltYet();
}

void Gameplay4::level79() {
    notBuiltYet();
}

void Gameplay4::level80() {
    notBuiltYet();
}

void Gameplay4::level81() {
    notBuiltYet();
}

void Gameplay4::level82() {
    notBuiltYet();
}

void Gameplay4::level83() {
    notBuiltYet();
}

void Gameplay4::level84() {
    notBuiltYet();
}

void Gameplay4::level85() {
    notBuiltYet();
}

void Gameplay4::level86() {
    notBuiltYet();
}

void Gameplay4::level87() {
    notBuiltYet();
}

void Gameplay4::level88() {
    notBuiltYet();
}

void Gameplay4::level89() {
    notBuiltYet();
}

void Gameplay4::level90() {
    notBuiltYet();
}

void Gameplay4::level91() {
    notBuiltYet();
}

void Gameplay4::level92() {
    notBuiltYet();
}

void Gameplay4::level93() {
    notBuiltYet();
}

void Gameplay4::level94() {
    notBuiltYet();
}

void Gameplay4::level95() {
    notBuiltYet();
}

void Gameplay4::level96() {
    notBuiltYet();
}

void Gameplay4::level97() {
    notBuiltYet();
}

void Gameplay4::level98() {
    notBuiltYet();
}

void Gameplay4::level99() {
    notBuiltYet();
}

void Gameplay4::level100() {
    notBuiltYet();
}

}  // namespace quillon
