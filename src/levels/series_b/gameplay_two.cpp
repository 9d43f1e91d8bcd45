#include "levels/series_b/gameplay_two.h"

#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/pull_letter.h"
#include "levels/family/twins/jigsaws.h"
#include "levels/family/twins/ketchup.h"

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
    auto& dial = use<Picker>(child(1).child(0), numbers(0, 9));
    dial.steppedBy("Level31PlusAlphabet", "Level31MinusAlphbet");
    on("Level40RightAnswer", [&] { judge(dial.shows("5")); });
}

void Gameplaytwo::level44() {
    use<PullLetter>(object("Level28DragObj"), "Who is silent in the Parli ment?",
                    answerOn("Level47RightAnswer"))
        .draggedBy("Level47OnDrag");
}

void Gameplaytwo::level45() {
    thumpKetchup(*this, "Level42RightAnswer");
}

void Gameplaytwo::level47() {
    spellTon(*this, "Level44", answerOn("Level44RightAnswer", {.show = {1}}));
}

void Gameplaytwo::level48() {
    notBuiltYet();
}

void Gameplaytwo::level49() {
    notBuiltYet();
}

}  // namespace quillon
