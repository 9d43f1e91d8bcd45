#include "levels/series_a/gameplay5.h"

#include "levels/family/mechanics/counted_drops.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/pull_letter.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/battery_juice.h"
#include "levels/family/twins/seven_clicks.h"
#include "levels/family/twins/sliding_sign.h"

namespace quillon {

Gameplay5::Gameplay5() : FirstSeriesController({.ms11Cheat = {101, 107, 111, 117, 121}}) {}

bool Gameplay5::buildLevel() {
    using Self = Gameplay5;
    return buildFrom<Self>(
        {{101, &Self::level101}, {102, &Self::level102}, {103, &Self::level103}, {104, &Self::level104},
         {105, &Self::level105}, {106, &Self::level106}, {107, &Self::level107}, {108, &Self::level108},
         {109, &Self::level109}, {110, &Self::level110}, {111, &Self::level111}, {112, &Self::level112},
         {113, &Self::level113}, {114, &Self::level114}, {115, &Self::level115}, {116, &Self::level116},
         {117, &Self::level117}, {118, &Self::level118}, {119, &Self::level119}, {120, &Self::level120},
         {121, &Self::level121}, {122, &Self::level122}, {123, &Self::level123}, {124, &Self::level124},
         {125, &Self::level125}});
}

void Gameplay5::level101() {
    notBuiltYet();
}

void Gameplay5::level102() {
    notBuiltYet();
}

void Gameplay5::level103() {
    notBuiltYet();
}

void Gameplay5::level104() {
    notBuiltYet();
}

void Gameplay5::level105() {
    notBuiltYet();
}

void Gameplay5::level106() {
    notBuiltYet();
}

void Gameplay5::level107() {
    notBuiltYet();
}

void Gameplay5::level108() {
    notBuiltYet();
}

void Gameplay5::level109() {
    notBuiltYet();
}

void Gameplay5::level110() {
    notBuiltYet();
}

void Gameplay5::level111() {
    notBuiltYet();
}

void Gameplay5::level112() {
    notBuiltYet();
}

void Gameplay5::level113() {
    notBuiltYet();
}

void Gameplay5::level114() {
    notBuiltYet();
}

void Gameplay5::level115() {
    notBuiltYet();
}

void Gameplay5::level116() {
    use<PullLetter>(object("Level116DragObj"), "Press the button  000 times.").draggedBy("Level116OnDrag");
    answerOn("Level116RightAns");
}

// A lucky guess does not count: the four chicks in front must have been moved.
void Gameplay5::level117() {
    auto& pieces = use<CountedDrops>().movedBy("Level117OnDrag", "Level117OnDrop");
    auto& dial = use<Picker>(object("Level117NumberText"), numbers(0, 9));
    dial.steppedBy("Level117PlusAlphabet", "Level117MinusAlphbet");
    on("Level117RightAns", [&] { judge(dial.shows("5") && pieces.count() >= 4); });
}

void Gameplay5::level118() {
    on("Level118ClickCounter",
       sevenClicks(*this, object("Level118QuestionText"), answerOn("Level118RightAns")));
}

void Gameplay5::level119() {
    answerOn("Level119RightAns");
}

// The `Swipe` prop opens the curtains.
void Gameplay5::level120() {
    answerOn("Level120RightAns");
}

// The `Zoom_rotate` prop on the man calls the handler.
void Gameplay5::level121() {
    answerOn("Level121RightAns", {.then = [this] { child(2).child(0).show(); }});
}

void Gameplay5::level122() {
    on("Level122RightAns", batteryJuice(*this));
}

void Gameplay5::level123() {
    on("Level123DragArrow", slidingSign(*this, object("Level123DragStartObj")));
    answerOn("Level123RightAns");
}

void Gameplay5::level124() {
    auto& typed = use<TypedAnswer>(child(1)).typedBy("Level124FillBlank", "Level124DeleteAplhabet");
    on("Level124RightAns", [&] { judge(typed.reads("COFFEE")); });
}

void Gameplay5::level125() {
    answerOn("Level125RightAns", {.show = {5}});
}

}  // namespace quillon
