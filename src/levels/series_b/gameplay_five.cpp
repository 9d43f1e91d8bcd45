#include "levels/series_b/gameplay_five.h"

#include "levels/family/mechanics/drag.h"
#include "levels/family/twins/scared_elephant.h"

namespace quillon {

GameplayFive::GameplayFive() : SecondSeriesController({.offers = {.ms11Cheat = {91, 96, 102, 107}}}) {}

bool GameplayFive::buildLevel() {
    using Self = GameplayFive;
    return buildFrom<Self>({{79, &Self::level79},   {87, &Self::level87},   {88, &Self::level88},
                            {89, &Self::level89},   {90, &Self::level90},   {91, &Self::level91},
                            {92, &Self::level92},   {93, &Self::level93},   {94, &Self::level94},
                            {95, &Self::level95},   {96, &Self::level96},   {97, &Self::level97},
                            {102, &Self::level102}, {103, &Self::level103}, {104, &Self::level104},
                            {105, &Self::level105}, {106, &Self::level106}, {107, &Self::level107},
                            {108, &Self::level108}, {109, &Self::level109}, {112, &Self::level112}});
}

void GameplayFive::level79() {
    notBuiltYet();
}

void GameplayFive::level87() {
    notBuiltYet();
}

void GameplayFive::level88() {
    notBuiltYet();
}

void GameplayFive::level89() {
    answerOn("Level105RightAns");
}

void GameplayFive::level90() {
    notBuiltYet();
}

void GameplayFive::level91() {
    notBuiltYet();
}

void GameplayFive::level92() {
    notBuiltYet();
}

void GameplayFive::level93() {
    notBuiltYet();
}

void GameplayFive::level94() {
    notBuiltYet();
}

void GameplayFive::level95() {
    notBuiltYet();
}

void GameplayFive::level96() {
    notBuiltYet();
}

void GameplayFive::level97() {
    notBuiltYet();
}

void GameplayFive::level102() {
    notBuiltYet();
}

void GameplayFive::level103() {
    notBuiltYet();
}

void GameplayFive::level104() {
    notBuiltYet();
}

void GameplayFive::level105() {
    notBuiltYet();
}

void GameplayFive::level106() {
    notBuiltYet();
}

void GameplayFive::level107() {
    notBuiltYet();
}

void GameplayFive::level108() {
    notBuiltYet();
}

void GameplayFive::level109() {
    scaredElephant(*this, object("Level96DragStart"), object("Level96DragEnd"), "Level106RightAns")
        .draggedBy("Level96DragObj");
}

void GameplayFive::level112() {
    const DragRule rule{.distance = 50, .snaps = true};
    use<DragAndSnap>(object("Level96DragStart"), object("Level96DragEnd"), rule, answerOn("Level103RightAns"))
        .draggedBy("Level96DragObj");
}

}  // namespace quillon
