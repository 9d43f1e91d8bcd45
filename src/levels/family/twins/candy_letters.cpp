/*
 * Rebuilds the question from which of two letters are placed. Each letter has a snapping drag
 * whose landing and miss both end in letGo, which rewrites the word or, once both are placed,
 * disables the button and calls for the answer.
 */
#include "levels/family/twins/candy_letters.h"

#include <utility>

namespace quillon {
namespace {

constexpr float kSnapUnits = 100;
constexpr const char* kWithoutBoth = " AND ";

}  // namespace

// addLetter reads prefix_, so that field must stay declared before c_ and y_.
CandyLetters::CandyLetters(LevelController& level, std::string prefix)
    : Mechanic(level), prefix_(std::move(prefix)), c_(addLetter("C", " ANDY")), y_(addLetter("Y", "CAND ")) {
    level.answerOn(prefix_ + "RightAns", {.show = {1}});
}

DraggedPiece& CandyLetters::addLetter(const std::string& letter, std::string withoutIt) {
    Node& piece = level().object(prefix_ + "DragObj" + letter + "start");
    Node& target = level().object(prefix_ + "DragObj" + letter + "end");
    const auto putBack = [this, &piece] {
        piece.child(0).hide();
        letGo();
    };
    auto& dragged = level().use<DragAndSnap>(
        piece, target, DragRule{.distance = kSnapUnits, .snaps = true, .missed = putBack},
        [this] { letGo(); });

    level().on(prefix_ + "OnDrag" + letter, [this, &piece, &dragged, withoutIt = std::move(withoutIt)] {
        if (dragged.succeeded()) return;
        dragged.drag();
        piece.child(0).show();
        // If the other letter is already placed, both are missing: dragging Y after C leaves AND,
        // not CAND.
        ask(placedCount() == 0 ? withoutIt : kWithoutBoth);
    });
    return dragged;
}

void CandyLetters::letGo() {
    // With C placed and Y let go, the word reads ANDY.
    if (placedCount() < 2)
        return ask(std::string(c_.succeeded() ? "" : "C") + "AND" + (y_.succeeded() ? "" : "Y"));
    ask(kWithoutBoth);
    level().hud().canvasButton().interactable = false;
    level().answerAfter(0, prefix_ + "RightAns");
}

void CandyLetters::ask(const std::string& word) const {
    level().question().setText("The word " + word + " can be spelled using 2 letters.How?");
}

}  // namespace quillon
