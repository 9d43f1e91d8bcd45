/*
 * Feeds finger events step by step into Touches, hands its state to a Recognizer and inspects the
 * gestures that come out. The ray test stands apart: it builds a small tree of colliders and casts
 * strokes through it.
 */
#include <gmock/gmock.h>

#include "engine/input/recognizer.h"
#include "engine/physics.h"

namespace quillon {
namespace {

using enum FingerEvent::Kind;
using testing::ElementsAre;

TEST(Touches, APressAndItsReleaseNeverShareAStep) {
    Touches touches;
    // Three events arrive in one step but are dealt out over three: press, release, then the
    // second press at 9,9. Handling them at once would hide the first tap from code that looks
    // once per step.
    touches.advance({{Down, 0, {5, 5}}, {Up, 0, {5, 5}}, {Down, 0, {9, 9}}});
    EXPECT_TRUE(touches.pressed() && !touches.released());
    touches.advance({});
    EXPECT_TRUE(touches.released() && !touches.pressed());
    touches.advance({});
    EXPECT_TRUE(touches.pressed());
    EXPECT_EQ(touches.position(), Vec2(9, 9));
}

class Gestures : public testing::Test {
protected:
    /// Two fingers land 100 apart, move by these ways in ten steps, rest, and lift.
    void play(Vec2 firstWay, Vec2 secondWay, int restingSteps = 0) {
        const Vec2 first{100, 100};
        const Vec2 second{200, 100};
        step({{Down, 0, first}, {Down, 1, second}});
        for (int tenth = 1; tenth <= 10; ++tenth) {
            const float share = static_cast<float>(tenth) / 10;
            step({{Move, 0, first + firstWay * share}, {Move, 1, second + secondWay * share}});
        }
        for (; restingSteps > 0; --restingSteps) step({});
        // The second finger jumps to x 900 after the first has lifted. If that move still counted
        // for the pair, the sums would be far off.
        step({{Up, 0, first + firstWay}});
        step({{Move, 1, {900, 100}}, {Up, 1, {900, 100}}});
    }
    // Adds up one field, chosen by member pointer, over the seen gestures of one kind; the other
    // kinds add 0.
    float total(Gesture::Kind kind, float Gesture::*figure) const {
        float sum = 0;
        for (const Gesture& gesture : seen) sum += gesture.kind == kind ? gesture.*figure : 0;
        return sum;
    }

    std::vector<Gesture> seen;

private:
    void step(const std::vector<FingerEvent>& events) {
        touches_.advance(events);
        for (const Gesture& gesture : recognizer_.advance(touches_, root_)) seen.push_back(gesture);
    }

    Node root_{0};
    Touches touches_;
    Recognizer recognizer_;
};

TEST_F(Gestures, TwoFingersGoingOneWayAreASwipeAndWhatIsLeftOfThemIsNothing) {
    // The fingers end 110 apart instead of 100, and this small spread must not leak out as a
    // pinch.
    play({0, -200}, {10, -200});
    EXPECT_EQ(seen.back().kind, Gesture::Kind::TwoSwipeEnd);
    EXPECT_EQ(seen.back().direction, SwipeDirection::Down);
    EXPECT_EQ(total(Gesture::Kind::Pinch, &Gesture::pinchDelta), 0);
}

TEST_F(Gestures, PinchesAndTwistsAddUpToTheWholeMovement) {
    // The fingers end at 150,70 and 150,130. The gap shrinks from 100 to 60, which gives -40, and
    // the line between them turns from level to upright, which gives 90 degrees.
    play({50, -30}, {-50, 30});
    EXPECT_NEAR(total(Gesture::Kind::Twist, &Gesture::twistAngle), 90, 0.01);
    EXPECT_NEAR(total(Gesture::Kind::Pinch, &Gesture::pinchDelta), -40, 0.01);
}

TEST_F(Gestures, TwoRestingFingersAreALongTap) {
    // One landing step, ten moving and 169 resting make 180 steps, reported as 3 seconds. The
    // drift of 3 does not spoil the tap.
    play({}, {3, 0}, 169);
    EXPECT_EQ(seen.back().kind, Gesture::Kind::TwoLongTapEnd);
    EXPECT_FLOAT_EQ(seen.back().actionTime, 3);
}

TEST(Rays, HitTurnedCollidersNearestFirstAndNoFartherThanTheStroke) {
    Node root(0);
    const auto rope = [&](float x, float rotation) {
        Node& node = root.adopt(std::make_unique<Node>(root.childCount() + 1));
        node.layout.offset = {x, 0};
        node.layout.extent = {10, 200};
        node.rotation = rotation;
        node.collider.emplace();
        return &node;
    };
    // The far rope is adopted first, so the expected order can come only from distance. The turned
    // rope lies flat around y 0 and is missed by the strokes at y 50, which would hit it upright.
    Node* far = rope(300, 0);
    Node* near = rope(100, 0);
    rope(200, 90);
    EXPECT_THAT(castRay(root, {0, 50}, {400, 50}), ElementsAre(near, far));
    EXPECT_THAT(castRay(root, {0, 50}, {290, 50}), ElementsAre(near));
    EXPECT_THAT(castRay(root, {100, 50}, {100, 50}), ElementsAre());
}

}  // namespace
}  // namespace quillon
