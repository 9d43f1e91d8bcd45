#include "levels/series_b/gameplay_nine.h"

#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/shake.h"

namespace quillon {

Gameplaynine::Gameplaynine() : SecondSeriesController(SecondSeriesRules{}) {}

bool Gameplaynine::buildLevel() {
    using Self = Gameplaynine;
    return buildFrom<Self>(
        {{166, &Self::level166}, {167, &Self::level167}, {168, &Self::level168}, {169, &Self::level169},
         {170, &Self::level170}, {171, &Self::level171}, {172, &Self::level172}, {173, &Self::level173},
         {174, &Self::level174}, {175, &Self::level175}, {176, &Self::level176}, {177, &Self::level177},
         {178, &Self::level178}, {179, &Self::level179}, {180, &Self::level180}, {181, &Self::level181},
         {182, &Self::level182}, {183, &Self::level183}, {184, &Self::level184}, {185, &Self::level185},
         {186, &Self::level186}, {187, &Self::level187}, {188, &Self::level188}, {189, &Self::level189}});
}

void Gameplaynine::level166() {
    answerOn("Level166RightAns");
}

void Gameplaynine::level167() {
    answerOn("Level167RightAns");
}

void Gameplaynine::level168() {
    notBuiltYet();
}

void Gameplaynine::level169() {
    answerOn("Level169RightAns");
}

void Gameplaynine::level170() {
    notBuiltYet();
}

void Gameplaynine::level171() {
    notBuiltYet();
}

void Gameplaynine::level172() {
    notBuiltYet();
}

void Gameplaynine::level173() {
    notBuiltYet();
}

void Gameplaynine::level174() {
    answerOn("Level174RightAns", {.show = {3}, .hide = {1, 2}});
    use<ScratchOff>(ScratchRule{.margin = 300}, [this] {
        answerAfter(0, "Level174RightAns");
    }).rubbedBy("lv174Drag");
}

void Gameplaynine::level175() {
    auto& dial = use<Picker>(object("Level175NumberText"), numbers(0, 9));
    dial.steppedBy("Level175PlusAlphabet", "Level175MinusAlphbet");
    on("Level175RightAns", [&] { judge(dial.shows("8"), {.show = {5, 6}}); });
}

void Gameplaynine::level176() {
    answerOn("Level176RightAns");
}

void Gameplaynine::level177() {
    answerOn("Level177RightAns");
}

void Gameplaynine::level178() {
    auto& dial = use<Picker>(object("Level178NumberText"), numbers(0, 9));
    dial.steppedBy("Level178PlusAlphabet", "Level178MinusAlphbet");
    on("Level178RightAns", [&] { judge(dial.shows("0"), {.show = {5, 6}}); });
}

void Gameplaynine::level179() {
    notBuiltYet();
}

void Gameplaynine::level180() {
    notBuiltYet();
}

void Gameplaynine::level181() {
    notBuiltYet();
}

void Gameplaynine::level182() {
    auto& dial = use<Picker>(object("Level182NumberText"), numbers(0, 9));
    dial.steppedBy("Level182PlusAlphabet", "Level182MinusAlphbet");
    on("Level182RightAns", [&] { judge(dial.shows("7")); });
}

// The button that answers is in child 2, which the shake brings to light.
void Gameplaynine::level183() {
    use<ShakeDetector>(kSecondSeriesShake, [this] {
        play(sound::kBreakingGlass);
        hide({0});
        show({2});
    });
    answerOn("Level183RightAns");
}

void Gameplaynine::level184() {
    answerOn("Level184RightAns", {.then = [this] { child(2).child(0).show(); }});
}

void Gameplaynine::level185() {
    notBuiltYet();
}

void Gameplaynine::level186() {
    notBuiltYet();
}

void Gameplaynine::level187() {
    notBuiltYet();
}

void Gameplaynine::level188() {
    answerOn("Level188RightAns");
}

void Gameplaynine::level189() {
    answerOn("Level189RightAns");
}

}  // namespace quillon
