#include "levels/series_a/gameplay7.h"

namespace quillon {

Gameplay7::Gameplay7() : FirstSeriesController({.ms11Cheat = {151, 157, 161}}) {}

bool Gameplay7::buildLevel() {
    using Self = Gameplay7;
    return buildFrom<Self>({{151, &Self::level151},
                            {152, &Self::level152},
                            {153, &Self::level153},
                            {154, &Self::level154},
                            {155, &Self::level155},
                            {156, &Self::level156},
                            {157, &Self::level157},
                            {158, &Self::level158},
                            {159, &Self::level159},
                            {160, &Self::level160},
                            {161, &Self::level161},
                            {162, &Self::level162},
                            {163, &Self::level163},
                            {164, &Self::level164},
                            {165, &Self::level165}});
}

void Gameplay7::level151() {
    notBuiltYet();
}

void Gameplay7::level152() {
    notBuiltYet();
}

void Gameplay7::level153() {
    notBuiltYet();
}

void Gameplay7::level154() {
    notBuiltYet();
}

void Gameplay7::level155() {
    notBuiltYet();
}

void Gameplay7::level156() {
    notBuiltYet();
}

void Gameplay7::level157() {
    notBuiltYet();
}

void Gameplay7::level158() {
    notBuiltYet();
}

void Gameplay7::level159() {
    notBuiltYet();
}

void Gameplay7::level160() {
    notBuiltYet();
}

void Gameplay7::level161() {
    notBuiltYet();
}

void Gameplay7::level162() {
    notBuiltYet();
}

void Gameplay7::level163() {
    notBuiltYet();
}

void Gameplay7::level164() {
    notBuiltYet();
}

void Gameplay7::level165() {
    notBuiltYet();
}

}  // namespace quillon
