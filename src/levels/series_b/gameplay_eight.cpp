/*
 * Sets up twenty puzzle levels, one method each, on top of the shared controller. buildLevel hands
 * the base a table of numbers and methods; a level method then registers named events, per-frame
 * checks and mechanics that lead to a reaction which answers the level. The method itself only
 * wires things up, and play runs later through those handlers. State that the handlers change
 * therefore lives in keep(), in objects returned by use, or in the SprayFlags members, not in
 * plain locals. Event names need not carry the level's own number: level146 is answered through
 * "Level151RightAns".
 */
#include "levels/series_b/gameplay_eight.h"

#include "levels/family/mechanics/closing_scene.h"
#include "levels/family/mechanics/drag.h"
#include "levels/family/mechanics/holds.h"
#include "levels/family/mechanics/picker.h"
#include "levels/family/mechanics/scratch_off.h"
#include "levels/family/mechanics/shake.h"
#include "levels/family/mechanics/tilt.h"
#include "levels/family/mechanics/turn_over.h"
#include "levels/family/twins/anchor_rope.h"
#include "levels/family/twins/burning_grass.h"
#include "levels/family/twins/finale.h"
#include "levels/family/twins/flat_sledge.h"
#include "levels/family/twins/seals_bet.h"
#include "levels/family/twins/star_rating.h"
#include "platform/log.h"

namespace quillon {

// Each number listed here also has a row in buildLevel's table. Rules that the initializer leaves
// out keep their defaults.
Gameplayeight::Gameplayeight() : SecondSeriesController({.offers = {.ms11Cheat = {146, 151, 156, 161}}}) {}

bool Gameplayeight::buildLevel() {
    using Self = Gameplayeight;
    // A level method is private and is reached here only through its row, so a new level needs a
    // declaration, a definition and a row.
    return buildFrom<Self>(
        {{146, &Self::level146}, {147, &Self::level147}, {148, &Self::level148}, {149, &Self::level149},
         {150, &Self::level150}, {151, &Self::level151}, {152, &Self::level152}, {153, &Self::level153},
         {154, &Self::level154}, {155, &Self::level155}, {156, &Self::level156}, {157, &Self::level157},
         {158, &Self::level158}, {159, &Self::level159}, {160, &Self::level160}, {161, &Self::level161},
         {162, &Self::level162}, {163, &Self::level163}, {164, &Self::level164}, {165, &Self::level165}});
}

// Serves level154 and level156, which differ only in the flag they pass and the answering event.
// The handlers keep pressed by reference, so it must be a variable that outlives this call, such
// as a member of the controller.
void Gameplayeight::sprayCan(bool& pressed, std::string rightHandler) {
    on("LevelDragObj", [this, &can = object("LevelDragObjStart")] {
        if (!solved()) moveToPointer(*this, can, Axis::Vertical);
    });
    const Reaction sprayed = answerAfterScene(*this, std::move(rightHandler), {.seconds = 1});
    // The picture is looked up once, while the capture is made, and not again on each frame.
    eachFrame([this, &pressed, sprayed, result = picture("openChamp")] {
        // Reading and clearing the flag in one step means that one press changes the picture and
        // calls sprayed once; the next frame finds false and returns.
        if (!std::exchange(pressed, false)) return;
        child(2).setPicture(result);
        sprayed();
    });
}

void Gameplayeight::level146() {
    answerWhenTurned(*this, Orientation::LandscapeLeft, 1, "Level151RightAns");
}

void Gameplayeight::level147() {
    use<Picker>(child(2).child(0), numbers(0, 45))
        .steppedBy("Level147PlusAlphabet", "Level147MinusAlphbet")
        .judgedBy("Level147RightAns", "40");
}

void Gameplayeight::level148() {
    use<DragAndSnap>(object("LevelDragObjStart"), object("LevelDragObjEnd"),
                     DragRule{.distance = 30, .snaps = true},
                     answerAfterScene(*this, "Level150RightAns", {.seconds = 0}))
        .draggedBy("LevelDragObj");
}

// The glass goes to its place, and the juice flows once the phone is upright.
void Gameplayeight::level149() {
    // The empty reaction means that placing the glass answers nothing by itself. The frame handler
    // asks placing.succeeded() instead, so the glass may be placed long before the phone is
    // upright.
    auto& placing = use<DragAndSnap>(object("LevelDragObjStart"), object("LevelDragObjEnd"),
                                     DragRule{.distance = 200, .snaps = true, .returns = false}, [] {})
                        .draggedBy("LevelDragObj");
    const Reaction poured = answerAfterScene(*this, "Level146RightAns", {.seconds = 0.5F});
    eachFrame([this, &placing, &glass = object("LevelDragObjStart"), poured] {
        // Only Portrait passes. With the glass in place and the phone in landscape or face up, the
        // check simply waits for a later frame.
        if (!placing.succeeded() || device().orientation() != Orientation::Portrait) return;
        glass.hide();
        show({4});
        poured();
    });
    use<RightTilt>([this] { cue("tilted"); });
}

void Gameplayeight::level150() {
    // Not at once, or two fingers that land together would also leave the level.
    const Reaction covered = answerAfterScene(*this, "Level155RightAns", {.seconds = 0}, {.show = {3, 4}});
    use<Holds>(Holds::LettingGo::IsFree, covered)
        .button("level155AKWDown", "level155AKWUp")
        .button("level155DRDown", "level155DRUp");
}

void Gameplayeight::level151() {
    starRating(*this, {.tap = "Level149TapAns", .hideNotice = "Level149Noti", .right = "Level149RightAns"});
}

void Gameplayeight::level152() {
    // Reaching the end point only records success here; the answer waits for the separate event
    // below.
    auto& point = use<DragAndSnap>(object("LevelDragObjStart"), object("LevelDragObjEnd"),
                                   DragRule{.distance = 20, .snaps = true}, [] {})
                      .draggedBy("LevelDragObj");
    // Since point is a reference, this capture binds to the object that use returned, and it stays
    // usable after the method ends. A plain local captured this way would dangle.
    on("Level148RightAns", [&] { judge(point.succeeded()); });
}

// Two things to press, with any time between. The second press must not also leave the level.
void Gameplayeight::level153() {
    bool& first = keep(false);
    bool& second = keep(false);
    on("ApointerDown", [&first] { first = true; });
    on("PospointerDown", [&second] { second = true; });
    const Reaction joined = answerAfterScene(*this, "Level159RightAns", {.seconds = 0}, {.show = {5, 6}});
    // Neither flag is ever cleared, so the presses may come in either order. The condition also
    // stays true afterwards, which means joined has to bear being called again on later frames.
    eachFrame([&first, &second, joined] {
        if (first && second) joined();
    });
}

void Gameplayeight::level154() {
    sprayCan(isSwipeDone, "Level152RightAns");
}

// Any two of the four muddy animals, which lie under child 0.
void Gameplayeight::level155() {
    constexpr int kWanted = 2;
    int& tapped = keep(0);
    // Switching interactable off makes each animal count once. Tapping one animal twice leaves
    // tapped at 1; a different animal brings it to 2, which meets kWanted.
    on("Level154TapObj", [&tapped](Node& animal) {
        if (std::exchange(animal.interactable, false)) ++tapped;
    });
    // Runs with the answer and whitens everything in child 0's paint order, not just the two
    // animals that were tapped.
    const auto wash = [this] {
        for (Node* animal : child(0).paintOrder()) animal->look.picture.tint = kWhite;
    };
    eachFrame([&tapped, found = answerOn("Level163RightAns", {.then = wash})] {
        if (tapped >= kWanted) found();
    });
}

void Gameplayeight::level156() {
    sprayCan(isBugDead, "Level153RightAns");
}

void Gameplayeight::level157() {
    use<DragAndSnap>(object("LevelDragObjStart"), object("LevelDragObjEnd"),
                     DragRule{.distance = 70, .axis = Axis::Vertical, .snaps = true},
                     answerOn("Level154RightAns"))
        .draggedBy("LevelDragObj");
}

void Gameplayeight::level158() {
    use<DragAndSnap>(object("LevelDragObjStart"), object("LevelDragObjEnd"),
                     DragRule{.distance = 100, .snaps = true},
                     burningGrass(*this, "Level156BurnGrass", "Level156RightAns"))
        .draggedBy("LevelDragObj");
}

// The bulb fits only once the holder has been slid into place.
void Gameplayeight::level159() {
    constexpr float kSnapUnits = 70;
    const DragRule sideways{
        .distance = kSnapUnits, .axis = Axis::Horizontal, .snaps = true, .returns = false};
    auto& holder =
        use<DragAndSnap>(node().named("Holder"), object("HolderEnd"), sideways, [this] { cue("wired"); });
    // Empty until the bulb is dragged, and emptied again when another piece is. A bulb dropped at
    // the socket before the holder is slid home must therefore be dragged once more.
    auto& bulb = keep(Ref<Node>{});
    on("Level157DragObj", [this, &holder, &bulb](Node& piece) {
        if (solved()) return;
        bulb = piece.name == "Bulb" ? &piece : nullptr;
        if (bulb) moveToPointer(*this, piece);
        if (piece.name == "Holder") holder.drag();
    });
    const Reaction lit = answerAfterScene(*this, "Level157RightAns", {.seconds = 1});
    eachFrame([this, &holder, &bulb, &socket = object("BulbEnd"), lit] {
        // The test for an empty bulb must stay ahead of the distance test, which dereferences it.
        // The limit is exclusive: a bulb released 69 units from the socket fits, one at 70 does
        // not.
        if (!touches().released() || !bulb || !holder.succeeded() || distance(*bulb, socket) >= kSnapUnits)
            return;
        bulb->setPosition(socket.position());
        show({5});
        lit();
    });
}

void Gameplayeight::level160() {
    flatSledge(*this, "Level158RightAns");
}

void Gameplayeight::level161() {
    anchorRope(*this, "Level162RightAns", {.then = [] { log::debug("Count"); }});
}

// Face down three times. Only face up or a landscape posture readies the next turn.
void Gameplayeight::level162() {
    using enum Orientation;
    constexpr int kTurns = 3;
    int& turns = keep(0);
    // Starts true so that the first time the phone lies face down counts without any posture
    // before it.
    bool& ready = keep(true);
    const Reaction boiled = answerAfterScene(*this, "Level160RightAns", {.seconds = 1}, {.hide = {2}});
    eachFrame([this, &turns, &ready, boiled] {
        // While a modal is open no posture is read, so turns and ready keep their values until it
        // closes.
        if (modalOpen()) return;
        const Orientation posture = device().orientation();
        if (posture == FaceUp || posture == LandscapeLeft || posture == LandscapeRight) ready = true;
        // The exchange runs only when the phone is face down, so other postures never use up
        // ready. Down, up, down, portrait, down gives two turns, not three, because portrait does
        // not ready the next one.
        if (posture != FaceDown || !std::exchange(ready, false)) return;
        cue("turn");
        cue("turn" + std::to_string(++turns));
        // The test for equality lets boiled run only at the third turn, as turns never goes back;
        // a fourth would still send its cues.
        if (turns == kTurns) boiled();
    });
}

void Gameplayeight::level163() {
    sealsBet(*this, "Level164RightAns");
}

void Gameplayeight::level164() {
    use<ScratchOff>(ScratchRule{.margin = 400}, answerOn("Level161RightAns")).rubbedBy("lv161Drag");
}

void Gameplayeight::level165() {
    // A copy, so that ignoring the modal affects this level alone and not the other users of
    // kSecondSeriesShake.
    ShakeRule rule = kSecondSeriesShake;
    rule.ignoresModal = true;
    use<ShakeDetector>(rule, poppedCork(*this));
}

}  // namespace quillon
