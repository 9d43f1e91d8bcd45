/*
 * Swaps the question between its whole text and one with a gap while a piece is dragged; a release
 * test, made only when a reaction was given, decides whether the letters stay out.
 */
#include "levels/family/mechanics/pull_letter.h"

namespace quillon {

namespace {

constexpr float kPulledOutUnits = 50;

}  // namespace

// Reads the question just once, so a text set on it later is overwritten by the next drag or
// missed release.
PullLetter::PullLetter(LevelController& level, Node& piece, std::string questionWithGap, Reaction pulledOut)
    : Mechanic(level),
      piece_(piece),
      wholeQuestion_(level.question().text()),
      questionWithGap_(std::move(questionWithGap)) {
    if (!pulledOut) return;
    const DragRule rule{.distance = kPulledOutUnits, .missed = [this] { setPulled(false); }};
    releaseTest_ = &level.use<DragAway>(piece, rule, std::move(pulledOut));
}

PullLetter& PullLetter::draggedBy(std::string handlerName) {
    level().on(std::move(handlerName), [this] {
        setPulled(true);
        if (releaseTest_) {
            releaseTest_->drag();
        } else {
            moveToPointer(level(), *piece_);
        }
    });
    return *this;
}

void PullLetter::setPulled(bool pulled) {
    piece_->child(0).setActive(pulled);
    level().question().setText(pulled ? questionWithGap_ : wholeQuestion_);
}

}  // namespace quillon
