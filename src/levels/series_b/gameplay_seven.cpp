#include "levels/series_b/gameplay_seven.h"

#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/turn_over.h"
#include "levels/family/twins/cake_left.h"
#include "levels/family/twins/price_tag.h"
#include "levels/family/twins/two_hands.h"
#include "levels/family/twins/vegetable_soup.h"

namespace quillon {

Gameplayseven::Gameplayseven() : SecondSeriesController({.offers = {.ms11Cheat = {131, 136, 141}}}) {}

bool Gameplayseven::buildLevel() {
    using Self = Gameplayseven;
    return buildFrom<Self>(
        {{119, &Self::level119}, {127, &Self::level127}, {128, &Self::level128}, {129, &Self::level129},
         {130, &Self::level130}, {131, &Self::level131}, {132, &Self::level132}, {133, &Self::level133},
         {134, &Self::level134}, {135, &Self::level135}, {136, &Self::level136}, {137, &Self::level137},
         {138, &Self::level138}, {139, &Self::level139}, {140, &Self::level140}, {141, &Self::level141},
         {142, &Self::level142}, {143, &Self::level143}, {144, &Self::level144}, {145, &Self::level145}});
}

void Gameplayseven::level119() {
    const SoupRule rule{
        .tomato = object("LevelDragObjStart"), .pot = object("LevelDragObjEnd"), .distance = 100};
    use<VegetableSoup>(rule, answerOn("Level132RightAns")).draggedBy("Leleve133DragObj");
}

void Gameplayseven::level127() {
    answerWhenTurned(*this, Orientation::FaceDown, 0.2F, "Level130RightAns");
}

void Gameplayseven::level128() {
    notBuiltYet();
}

void Gameplayseven::level129() {
    on("LevelDragObj", priceTag(*this, object("LevelDragObjStart"), answerOn("Level127RightAns")));
}

void Gameplayseven::level130() {
    twoHands(*this, "Level1126TapHand", answerOn("Level126RightAns"));
}

void Gameplayseven::level131() {
    use<CakeLeft>(object("LevelDragObjStart"), answerOn("Level131RightAns")).draggedBy("LevelDragObj");
}

void Gameplayseven::level132() {
    use<ScratchOff>(ScratchRule{.margin = 200}, answerOn("Level135RightAns")).rubbedBy("lv135Drage");
}

void Gameplayseven::level133() {
    notBuiltYet();
}

void Gameplayseven::level134() {
    notBuiltYet();
}

void Gameplayseven::level135() {
    notBuiltYet();
}

void Gameplayseven::level136() {
    notBuiltYet();
}

void Gameplayseven::level137() {
    notBuiltYet();
}

void Gameplayseven::level138() {
    notBuiltYet();
}

void Gameplayseven::level139() {
    notBuiltYet();
}

void Gameplayseven::level140() {
    notBuiltYet();
}

void Gameplayseven::level141() {
    notBuiltYet();
}

void Gameplayseven::level142() {
    notBuiltYet();
}

void Gameplayseven::level143() {
    notBuiltYet();
}

void Gameplayseven::level144() {
    notBuiltYet();
}

void Gameplayseven::level145() {
    notBuiltYet();
}

}  // namespace quillon
