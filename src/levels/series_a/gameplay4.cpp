#include "levels/series_a/gameplay4.h"

#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/five_vines.h"
#include "levels/family/twins/launch_buttons.h"
#include "levels/family/twins/sun_moon_star.h"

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
    answerOn("Level76RightAns", {.show = {2}});
}

void Gameplay4::level77() {
    use<ScratchOff>(ScratchRule{.margin = 15000, .brush = 150},
                    answerOn("Level77RightAns", {.then = [this] { child(1).child(1).hide(); }}))
        .rubbedBy("lv77Drag");
}

void Gameplay4::level78() {
    auto& typed = use<TypedAnswer>(child(14));
    typed.typedBy("Level78FillBlank", "Level78DeleteAplhabet");
    on("Level78RightAns", [&] { judge(typed.reads("A")); });
}

void Gameplay4::level79() {
    use<ScratchOff>(ScratchRule{.margin = 220, .brush = 25}, answerOn("Level79RightAns"))
        .rubbedBy("lv79Drag");
}

void Gameplay4::level80() {
    answerOn("Level80RightAns");
}

void Gameplay4::level81() {
    answerOn("Level81RightAns", {.show = {2}});
}

void Gameplay4::level82() {
    cutFiveVines(*this, "Level82RightAns");
}

void Gameplay4::level83() {
    use<ScratchOff>(ScratchRule{.margin = 800, .brush = 20}, answerOn("Level83RightAns"))
        .rubbedBy("lv83Drag");
}

void Gameplay4::level84() {
    tickSunMoonAndStar(*this, "Level84TapObj", "Level84RightAns");
}

void Gameplay4::level85() {
    auto& typed = use<TypedAnswer>(child(1));
    typed.typedBy("Level85FillBlank", "Level85DeleteAplhabet");
    on("Level85RightAns", [&] { judge(typed.reads("DAYRATE")); });
}

void Gameplay4::level86() {
    pressRedThenCircle(*this, "Level86BtnTap", SecondRedPress::IsImpossible, answerOn("Level86RightAns"));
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
