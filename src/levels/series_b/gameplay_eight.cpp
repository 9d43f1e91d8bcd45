#include "levels/series_b/gameplay_eight.h"

#include "levels/family/mechanics/scratch_off.h"

namespace quillon {

Gameplayeight::Gameplayeight() : SecondSeriesController({.offers = {.ms11Cheat = {146, 151, 156, 161}}}) {}

bool Gameplayeight::buildLevel() {
    using Self = Gameplayeight;
    return buildFrom<Self>(
        {{146, &Self::level146}, {147, &Self::level147}, {148, &Self::level148}, {149, &Self::level149},
         {150, &Self::level150}, {151, &Self::level151}, {152, &Self::level152}, {153, &Self::level153},
         {154, &Self::level154}, {155, &Self::level155}, {156, &Self::level156}, {157, &Self::level157},
         {158, &Self::level158}, {159, &Self::level159}, {160, &Self::level160}, {161, &Self::level161},
         {162, &Self::level162}, {163, &Self::level163}, {164, &Self::level164}, {165, &Self::level165}});
}

void Gameplayeight::level146() {
    notBuiltYet();
}

void Gameplayeight::level147() {
    notBuiltYet();
}

void Gameplayeight::level148() {
    notBuiltYet();
}

void Gameplayeight::level149() {
    notBuiltYet();
}

void Gameplayeight::level150() {
    notBuiltYet();
}

void Gameplayeight::level151() {
    notBuiltYet();
}

void Gameplayeight::level152() {
    notBuiltYet();
}

void Gameplayeight::level153() {
    notBuiltYet();
}

void Gameplayeight::level154() {
    notBuiltYet();
}

void Gameplayeight::level155() {
    notBuiltYet();
}

void Gameplayeight::level156() {
    notBuiltYet();
}

void Gameplayeight::level157() {
    notBuiltYet();
}

void Gameplayeight::level158() {
    notBuiltYet();
}

void Gameplayeight::level159() {
    notBuiltYet();
}

void Gameplayeight::level160() {
    notBuiltYet();
}

void Gameplayeight::level161() {
    notBuiltYet();
}

void Gameplayeight::level162() {
    notBuiltYet();
}

void Gameplayeight::level163() {
    notBuiltYet();
}

void Gameplayeight::level164() {
    use<ScratchOff>(ScratchRule{.margin = 400}, answerOn("Level161RightAns")).rubbedBy("lv161Drag");
}

void Gameplayeight::level165() {
    notBuiltYet();
}

}  // namespace quillon
