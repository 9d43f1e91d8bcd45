#include "levels/series_b/gameplay_six.h"

namespace quillon {

GameplaySix::GameplaySix() : SecondSeriesController({.offers = {.ms11Cheat = {115, 121, 126}}}) {}

bool GameplaySix::buildLevel() {
    using Self = GameplaySix;
    return buildFrom<Self>({{98, &Self::level98},
                            {99, &Self::level99},
                            {100, &Self::level100},
                            {101, &Self::level101},
                            {110, &Self::level110},
                            {111, &Self::level111},
                            {113, &Self::level113},
                            {114, &Self::level114},
                            {115, &Self::level115},
                            {116, &Self::level116},
                            {117, &Self::level117},
                            {118, &Self::level118},
                            {120, &Self::level120},
                            {121, &Self::level121},
                            {122, &Self::level122},
                            {123, &Self::level123},
                            {124, &Self::level124},
                            {125, &Self::level125},
                            {126, &Self::level126}});
}

void GameplaySix::level98() {
    notBuiltYet();
}

void GameplaySix::level99() {
    notBuiltYet();
}

void GameplaySix::level100() {
    notBuiltYet();
}

void GameplaySix::level101() {
    notBuiltYet();
}

void GameplaySix::level110() {
    notBuiltYet();
}

void GameplaySix::level111() {
    notBuiltYet();
}

void GameplaySix::level113() {
    notBuiltYet();
}

void GameplaySix::level114() {
    notBuiltYet();
}

void GameplaySix::level115() {
    notBuiltYet();
}

void GameplaySix::level116() {
    notBuiltYet();
}

void GameplaySix::level117() {
    notBuiltYet();
}

void GameplaySix::level118() {
    notBuiltYet();
}

void GameplaySix::level120() {
    notBuiltYet();
}

void GameplaySix::level121() {
    notBuiltYet();
}

void GameplaySix::level122() {
    notBuiltYet();
}

void GameplaySix::level123() {
    notBuiltYet();
}

void GameplaySix::level124() {
    notBuiltYet();
}

void GameplaySix::level125() {
    notBuiltYet();
}

void GameplaySix::level126() {
    notBuiltYet();
}

}  // namespace quillon
