#include "levels/series_b/gameplay_three.h"

namespace quillon {

Gameplaythree::Gameplaythree(Java& java)
    : SecondSeriesController(
          {.offers = {.ms3Cheat = {55, 61}, .ms11Cheat = {66}}, .readsLivesFromHud = true}),
      java_(java) {}

bool Gameplaythree::buildLevel() {
    using Self = Gameplaythree;
    return buildFrom<Self>({{46, &Self::level46},
                            {50, &Self::level50},
                            {51, &Self::level51},
                            {52, &Self::level52},
                            {53, &Self::level53},
                            {54, &Self::level54},
                            {55, &Self::level55},
                            {56, &Self::level56},
                            {57, &Self::level57},
                            {59, &Self::level59},
                            {60, &Self::level60},
                            {61, &Self::level61},
                            {62, &Self::level62},
                            {63, &Self::level63},
                            {64, &Self::level64},
                            {65, &Self::level65},
                            {66, &Self::level66}});
}

void Gameplaythree::level46() {
    notBuiltYet();
}

void Gameplaythree::level50() {
    notBuiltYet();
}

void Gameplaythree::level51() {
    notBuiltYet();
}

void Gameplaythree::level52() {
    notBuiltYet();
}

void Gameplaythree::level53() {
    notBuiltYet();
}

void Gameplaythree::level54() {
    notBuiltYet();
}

void Gameplaythree::level55() {
    notBuiltYet();
}

void Gameplaythree::level56() {
    notBuiltYet();
}

void Gameplaythree::level57() {
    notBuiltYet();
}

void Gameplaythree::level59() {
    notBuiltYet();
}

void Gameplaythree::level60() {
    notBuiltYet();
}

void Gameplaythree::level61() {
    notBuiltYet();
}

void Gameplaythree::level62() {
    notBuiltYet();
}

void Gameplaythree::level63() {
    notBuiltYet();
}

void Gameplaythree::level64() {
    notBuiltYet();
}

void Gameplaythree::level65() {
    notBuiltYet();
}

void Gameplaythree::level66() {
    notBuiltYet();
}

}  // namespace quillon
