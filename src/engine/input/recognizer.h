#pragma once

#include <optional>
#include <vector>

#include "engine/input/gesture.h"
#include "engine/input/touches.h"

namespace quillon {

/// Finds swipes, pinches, twists and long taps in raw touches.
class Recognizer {
public:
    /// The gestures of this step.
    std::vector<Gesture> advance(const Touches& touches, Node& root);
    /// Ends whatever is under way without a gesture.
    void reset();

private:
    /// Two fingers, from the landing of the second until either lifts.
    struct Pair {
        enum class Mode { Undecided, Swipe, PinchAndTwist, LongTap };

        Vec2 firstStart;
        Vec2 secondStart;
        Vec2 lastSpan;
        Ref<Node> between;
        Mode mode = Mode::Undecided;
        int steps = 0;
    };

    void followOne(const Touch& touch, Node& root);
    void followTwo(const Touch& first, const Touch& second, Node& root);
    void decide(const Touch& first, const Touch& second);
    void pinchAndTwist(Vec2 span);
    Gesture& emit(Gesture::Kind kind, Node* picked);

    bool swiping_ = false;
    bool severalFingers_ = false;  ///< Until all have lifted, what is left of them is no swipe.
    std::optional<Pair> pair_;
    std::vector<Gesture> found_;
};

}  // namespace quillon
