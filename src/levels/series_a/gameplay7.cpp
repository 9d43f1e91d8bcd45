/*
 * Sets up the closing levels of the first series, from a countdown that has to be read to a final
 * bottle that has to be shaken. buildLevel picks one function by number, and that function leaves
 * handlers behind for later events, frames and movement. Reactions are passed as values, so one
 * can be given to several triggers or chained behind a drag. Level 151 is the only one here that
 * reads the store, and it keeps a remembered text between frames.
 */
#include "levels/series_a/gameplay7.h"

#include <optional>
#include <string>

#include "levels/family/mechanics/drag.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/shake.h"
#include "levels/family/mechanics/turn_over.h"
#include "levels/family/mechanics/typed_answer.h"
#include "levels/family/twins/anchor_rope.h"
#include "levels/family/twins/burning_grass.h"
#include "levels/family/twins/finale.h"
#include "levels/family/twins/flat_sledge.h"
#include "levels/family/twins/scared_shark.h"
#include "levels/family/twins/seals_bet.h"
#include "levels/family/twins/star_rating.h"
#include "levels/family/twins/wishes.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/keys.h"

namespace quillon {

Gameplay7::Gameplay7() : FirstSeriesController({.ms11Cheat = {151, 157, 161}}) {}

bool Gameplay7::buildLevel() {
    log::debug("Gameplay7 Level No :   " + std::to_string(number()));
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

// The HUD freezes and hides the countdown here, and the answer is its text.
void Gameplay7::level151() {
    const auto frozen = [this] { return store().getString(key::kCountdownText); };

    // Closing the pause screen or a hint ticks the countdown once, which can change what it has just shown.
    auto& lastShown = keep(std::optional<std::string>{});
    // The text is copied on each frame while a modal is open or the cheat is done, and is left
    // alone afterwards. That keeps what the player saw just before closing. Until the first such
    // frame the optional is empty and equals no typed text.
    eachFrame([this, frozen, &lastShown] {
        if (modalOpen() || hud().isCheatDone) lastShown = frozen();
    });

    auto& time = use<TypedAnswer>(child(15)).typedBy("Level151FillBlank", "Level151DeleteAplhabet");
    // After an answer the explanation repeats what the player typed, which may be the earlier of
    // the two accepted texts; before that it shows the stored countdown.
    amendExplanation([&, frozen](Explanation& shown) { shown.text = answered() ? time.text() : frozen(); });
    // Either text is accepted. If the player saw 41 on the pause screen and closing it ticked the
    // store to 40, then 40 matches the stored text and 41 matches the remembered one. `frozen` is
    // copied because it is a local; the other two are references to kept objects.
    on("Level151RightAns", [&, frozen] { judge(time.reads(frozen()) || time.text() == lastShown); });
}

void Gameplay7::level152() {
    answerOn("Level152RightAns");
}

void Gameplay7::level153() {
    scaredShark(*this, object("Level153DragObjStart"), object("Level153DragObjEnd"), 100, "Level153RightAns")
        .draggedBy("Level153DragObj");
}

void Gameplay7::level154() {
    colourWishes(*this, "Level154TapColor", answerOn("Level154RightAns"));
}

void Gameplay7::level155() {
    answerWhenTurned(*this, Orientation::LandscapeLeft, 1, "Level155RightAns");
}

void Gameplay7::level156() {
    use<Picker>(child(2).child(0), numbers(0, 45))
        .steppedBy("Level156PlusAlphabet", "Level156MinusAlphbet")
        .judgedBy("Level156RightAns", "40");
}

void Gameplay7::level157() {
    use<DragAndSnap>(object("Level157DragObjStart"), object("Level157DragObjEnd"),
                     DragRule{.distance = 50, .snaps = true}, answerOn("Level157RightAns"))
        .draggedBy("Level157DragObj");
}

void Gameplay7::level158() {
    starRating(*this, {.tap = "Level158TapAns", .hideNotice = "Level158Notify", .right = "Level158RightAns"});
}

void Gameplay7::level159() {
    // The reaction is empty on purpose: snapping into place only records success, and the player
    // still has to raise the answer event.
    auto& point = use<DragAndSnap>(object("Level159DragObjStart"), object("Level159DragObjEnd"),
                                   DragRule{.distance = 20, .snaps = true}, [] {})
                      .draggedBy("Level159DragObj");
    // Raised before the point has snapped, the event is judged as false. The reference lets the
    // handler see the drag's current state instead of its state at set-up.
    on("Level159RightAns", [&] { judge(point.succeeded()); });
}

void Gameplay7::level160() {
    use<DragAndSnap>(object("Level160DragObjStart"), object("Level160DragObjEnd"),
                     DragRule{.distance = 70, .axis = Axis::Vertical, .snaps = true},
                     answerOn("Level160RightAns"))
        .draggedBy("Level160DragObj");
}

void Gameplay7::level161() {
    // The drag's reaction is not the answer itself but the one burningGrass returns, so bringing
    // the object within 100 units starts the fire, and the twin takes over from there.
    use<DragAndSnap>(object("Level161DragObjStart"), object("Level161DragObjEnd"),
                     DragRule{.distance = 100, .snaps = true},
                     burningGrass(*this, "Level161BurnGrass", "Level161RightAns"))
        .draggedBy("Level161DragObj");
}

void Gameplay7::level162() {
    anchorRope(*this, "Level162RightAns");
}

void Gameplay7::level163() {
    flatSledge(*this, "Level163RightAns");
}

void Gameplay7::level164() {
    sealsBet(*this, "Level164RightAns");
}

// The last bottle takes a shake twice as hard as the first one did.
void Gameplay7::level165() {
    atSetUp([this] { hud().finalConfetti().hide(); });
    // A single reaction is shared by the event and the shake detector, so both lead to the same
    // ending. The confetti is hidden at set-up and shown again only through the callback given to
    // the twin.
    const Reaction party = poppedCork(*this, [this] { hud().finalConfetti().show(); });
    on("Level165testeditor", party);
    use<ShakeDetector>(ShakeRule{.threshold = 4}, party);
}

}  // namespace quillon
