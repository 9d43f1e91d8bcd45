/*
 * Turns the touches of each step into gestures. A lone finger can only swipe; two fingers form a
 * pair that starts undecided and becomes a swipe, a pinch with twist, or a long tap by how they
 * move. A third finger cancels the pair, and once several fingers have been down a single one left
 * over is ignored until all have lifted. Gestures collect in found_ during a step and are handed
 * over at its end.
 */
#include "engine/input/recognizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/input/pointer.h"

namespace quillon {
namespace {

using Kind = Gesture::Kind;

constexpr float kSwipeUnits = 20;
constexpr float kTwoSwipeUnits = 8;
constexpr float kPinchUnits = 16;
// Two ways count as the same if they are less than about 45 degrees apart.
constexpr float kSameWayCosine = 0.7F;
constexpr float kNoticeableChange = 1e-3F;
// One second.
constexpr int kLongTapSteps = kStepsPerSecond;
/// A swipe is diagonal only if its shorter side is at least this share of its longer one.
constexpr float kDiagonalShare = 0.6F;

SwipeDirection directionOf(Vec2 way) {
    using enum SwipeDirection;
    const Vec2 length = glm::abs(way);
    // Without this check, no movement at all would fall through to DownRight.
    if (way == Vec2{}) return None;
    // For (10, 5) the shorter side is below 6, so the swipe goes Right; for (10, 7) neither test
    // holds and it goes UpRight.
    if (length.y < length.x * kDiagonalShare) return way.x < 0 ? Left : Right;
    if (length.x < length.y * kDiagonalShare) return way.y < 0 ? Down : Up;
    if (way.y > 0) return way.x < 0 ? UpLeft : UpRight;
    return way.x < 0 ? DownLeft : DownRight;
}

// The cross and dot products give a signed angle from -180 to 180 without normalising: from (1, 0)
// to (0, 1) is 90.
float degreesBetween(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

}  // namespace

std::vector<Gesture> Recognizer::advance(const Touches& touches, Node& root) {
    const auto fingers = touches.all();
    if (fingers.size() == 1 && !severalFingers_) followOne(fingers[0], root);
    if (fingers.size() == 2) followTwo(fingers[0], fingers[1], root);
    if (fingers.size() > 2 && pair_) {
        // Emitted before the pair is dropped, because emit takes the action time from it.
        emit(Kind::TwoFingerCancel, pair_->between.get());
        pair_.reset();
    }
    if (fingers.size() > 1) severalFingers_ = true;
    // This also holds when there are no fingers, so disowned ones leave nothing under way.
    if (std::ranges::all_of(fingers, &Touch::ended)) reset();
    return std::exchange(found_, {});
}

void Recognizer::reset() {
    swiping_ = false;
    severalFingers_ = false;
    pair_.reset();
}

// The reference lasts only until the next emit, which may move the vector's contents. One-finger
// gestures have no pair and get an action time of 0.
Gesture& Recognizer::emit(Kind kind, Node* picked) {
    return found_.emplace_back(
        Gesture{.kind = kind,
                .picked = picked,
                .overInterface = picked != nullptr,
                .actionTime = pair_ ? static_cast<float>(pair_->steps) / kStepsPerSecond : 0});
}

void Recognizer::followOne(const Touch& touch, Node& root) {
    const Vec2 way = touch.position - touch.start;
    const auto report = [&](Kind kind) {
        emit(kind, pick(root, touch.position)).direction = directionOf(way);
    };
    // Once begun, a swipe goes on even if the finger comes back to its start. A finger that moves
    // 25 units and lifts in one step gives start, step and end together.
    if (!swiping_ && glm::length(way) >= kSwipeUnits) {
        swiping_ = true;
        report(Kind::SwipeStart);
    }
    if (swiping_ && touch.movement != Vec2{}) report(Kind::SwipeStep);
    if (swiping_ && touch.ended) report(Kind::SwipeEnd);
}

void Recognizer::followTwo(const Touch& first, const Touch& second, Node& root) {
    const Vec2 middle = (first.position + second.position) / 2.0F;
    const Vec2 span = second.position - first.position;
    // Fingers come oldest first, so the second is the one whose landing makes the pair.
    if (second.began) {
        pair_ = Pair{first.position, second.position, span, pick(root, middle)};
        emit(Kind::TwoFingerStart, pair_->between.get());
    } else if (pair_) {
        ++pair_->steps;
    } else {
        // Two fingers left over from three form no new pair.
        return;
    }

    using enum Pair::Mode;
    const Pair::Mode before = pair_->mode;
    // Fingers that have only been resting may still go on to something else.
    if (before == Undecided || before == LongTap) decide(first, second);
    const bool begins = pair_->mode != before;
    const bool ends = first.ended || second.ended;
    const auto swipe = [&](Kind kind) {
        const Vec2 way = middle - (pair_->firstStart + pair_->secondStart) / 2.0F;
        emit(kind, pick(root, middle)).direction = directionOf(way);
    };

    switch (pair_->mode) {
        case Undecided: break;
        case Swipe:
            if (begins) swipe(Kind::TwoSwipeStart);
            if (first.movement != Vec2{} || second.movement != Vec2{}) swipe(Kind::TwoSwipeStep);
            if (ends) swipe(Kind::TwoSwipeEnd);
            break;
        case PinchAndTwist:
            // Comes before the end, so that the movement of the lifting step still counts.
            pinchAndTwist(span);
            if (ends) emit(Kind::PinchEnd, pair_->between.get());
            break;
        case LongTap:
            if (begins) emit(Kind::TwoLongTapStart, pair_->between.get());
            // In the step of the lift, the end takes the place of the repeated tap.
            emit(ends ? Kind::TwoLongTapEnd : Kind::TwoLongTap, pair_->between.get());
            break;
    }
    if (ends) pair_.reset();
}

void Recognizer::decide(const Touch& first, const Touch& second) {
    const Vec2 firstWay = first.position - pair_->firstStart;
    const Vec2 secondWay = second.position - pair_->secondStart;
    const bool bothMoved = std::min(glm::length(firstWay), glm::length(secondWay)) >= kTwoSwipeUnits;
    // The length test comes first and keeps zero vectors away from normalize.
    if (bothMoved && glm::dot(glm::normalize(firstWay), glm::normalize(secondWay)) > kSameWayCosine) {
        pair_->mode = Pair::Mode::Swipe;
    } else if (glm::distance(firstWay, secondWay) >= kPinchUnits) {
        pair_->mode = Pair::Mode::PinchAndTwist;
    } else if (pair_->steps >= kLongTapSteps) {
        pair_->mode = Pair::Mode::LongTap;
    }
}

void Recognizer::pinchAndTwist(Vec2 span) {
    // The span was last stored at the landing, so the first pinch carries all the growth since
    // then: from 100 to 116 gives 16. Later changes too small to report are dropped, not saved up.
    const Vec2 before = std::exchange(pair_->lastSpan, span);
    Node* picked = pair_->between.get();
    const float growth = glm::length(span) - glm::length(before);
    if (std::abs(growth) > kNoticeableChange) {
        emit(Kind::Pinch, picked).pinchDelta = growth;
        emit(growth < 0 ? Kind::PinchIn : Kind::PinchOut, picked).pinchDelta = std::abs(growth);
    }
    const float turn = degreesBetween(before, span);
    if (std::abs(turn) > kNoticeableChange) emit(Kind::Twist, picked).twistAngle = turn;
}

}  // namespace quillon
