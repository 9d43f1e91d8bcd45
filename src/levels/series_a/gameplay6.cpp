#include "levels/series_a/gameplay6.h"

namespace quillon {

Gameplay6::Gameplay6() : FirstSeriesController({.ms11Cheat = {127, 131, 137, 141, 147}}) {}

bool Gameplay6::buildLevel() {
    using Self = Gameplay6;
    return buildFrom<Self>(
        {{126, &Self::level126}, {127, &Self::level127}, {128, &Self::level128}, {129, &Self::level129},
         {130, &Self::level130}, {131, &Self::level131}, {132, &Self::level132}, {133, &Self::level133},
         {134, &Self::level134}, {135, &Self::level135}, {136, &Self::level136}, {137, &Self::level137},
         {138, &Self::level138}, {139, &Self::level139}, {140, &Self::level140}, {141, &Self::level141},
         {142, &Self::level142}, {143, &Self::level143}, {144, &Self::level144}, {145, &Self::level145},
         {146, &Self::level146}, {147, &Self::level147}, {148, &Self::level148}, {149, &Self::level149},
         {150, &Self::level150}});
}

void Gameplay6::level126() {
    notBuiltYet();
}

void Gameplay6::level127() {
    notBuiltYet();
}

void Gameplay6::level128() {
    notBuiltYet();
}

void Gameplay6::level129() {
    notBuiltYet();
}

void Gameplay6::level130() {
    notBuiltYet();
}

void Gameplay6::level131() {
    notBuiltYet();
}

void Gameplay6::level132() {
    notBuiltYet();
}

void Gameplay6::level133() {
    notBuiltYet();
}

void Gameplay6::level134() {
    notBuiltYet();
}

void Gameplay6::level135() {
    notBuiltYet();
}

void Gameplay6::level136() {
    notBuiltYet();
}

void Gameplay6::level137() {
    notBuiltYet();
}

void Gameplay6::level138() {
    notBuiltYet();
}

void Gameplay6::level139() {
    notBuiltYet();
}

void Gameplay6::level140() {
    notBuiltYet();
}

void Gameplay6::level141() {
    notBuiltYet();
}

void Gameplay6::level142() {
    notBuiltYet();
}

void Gameplay6::level143() {
    notBuiltYet();
}

void Gameplay6::level144() {
    notBuiltYet();
}

void Gameplay6::level145() {
    notBuiltYet();
}

void Gameplay6::level146() {
    notBuiltYet();
}

void Gameplay6::level147() {
    notBuiltYet();
}

void Gameplay6::level148() {
    notBuiltYet();
}

void Gameplay6::level149() {
    notBuiltYet();
}

void Gameplay6::level150() {
    notBuiltYet();
}

}  // namespace quillon
