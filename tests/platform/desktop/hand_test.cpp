/*
 * Plays cursor, touch and pin calls to a Hand and checks the finger events it queues and the dots
 * it shows. In these tests fingers get their numbers in the order they land, whatever put them
 * down. Reading the events empties the queue, so a second reading tells just what happened since
 * the first.
 */
#include "platform/desktop/hand.h"

#include <gtest/gtest.h>

#include <string>

namespace quillon {
namespace {

constexpr Vec2 kStart{640, 360};

// kVerbs is indexed by the event's kind, so its order must be that of the enumerators.
std::string story(Hand& hand) {
    constexpr std::array kVerbs{"down", "move", "up"};
    std::string told;
    for (const FingerEvent& event : hand.takeEvents()) {
        told += kVerbs.at(static_cast<std::size_t>(event.kind)) + std::to_string(event.finger) + " ";
    }
    return told;
}

Vec2 span(const Hand& hand) {
    return hand.dots().at(1) - hand.dots().at(0);
}

TEST(Hand, APinnedFingerOutlastsClicksUntilItsDotIsClicked) {
    Hand hand;
    hand.togglePin({100, 100});
    hand.moveCursor(kStart);
    hand.press(kStart, Hand::Grip::OneFinger);
    hand.moveCursor({700, 360});
    hand.release();
    EXPECT_EQ(story(hand), "down0 down1 move1 up1 ");
    // About 11 units from the pinned spot, yet it counts as a click on that dot.
    hand.togglePin({110, 95});
    EXPECT_EQ(story(hand), "up0 ");
}

TEST(Hand, LiftsOnlyTheFingersItIsAskedTo) {
    Hand hand;
    hand.touchDown(71, {10, 10});
    hand.touchDown(72, {20, 20});
    hand.togglePin({100, 100});
    hand.press(kStart, Hand::Grip::Together);
    // Drops the five landings: the touches are 0 and 1, the pin 2 and the pair 3 and 4.
    hand.takeEvents();
    hand.liftPinned();
    hand.touchMove(72, {30, 30});
    hand.touchUp(72);
    EXPECT_EQ(story(hand), "up2 move1 up1 ");
    hand.liftAll();
    hand.release();
    EXPECT_EQ(story(hand), "up0 up3 up4 ");
}

TEST(Hand, IgnoresAnEleventhFinger) {
    Hand hand;
    // Runs one past the limit; neither the last landing nor its lift may queue an event.
    for (int touch = 0; touch <= kMaxFingers; ++touch) hand.touchDown(touch, kStart);
    hand.touchUp(kMaxFingers);
    EXPECT_EQ(std::ssize(hand.takeEvents()), kMaxFingers);
}

TEST(Hand, TwoFingersTogetherFollowTheCursor) {
    Hand hand;
    hand.press(kStart, Hand::Grip::Together);
    hand.moveCursor({640, 500});
    EXPECT_EQ(hand.dots(), (std::vector<Vec2>{{615, 500}, {665, 500}}));
}

TEST(Hand, AMirroredPairSpreadsAndPinchesWithoutTurningOrCrossing) {
    Hand hand;
    hand.press(kStart, Hand::Grip::Mirrored);
    const float landed = span(hand).x;
    hand.moveCursor(kStart + Vec2{300, 0});
    EXPECT_GE(span(hand).x / landed, 5);
    EXPECT_EQ(hand.dots()[0] + hand.dots()[1], 2.0F * kStart);
    // The second move goes far past the centre, where a plain mirror image would swap the two
    // fingers.
    for (const float left : {60.0F, 400.0F}) {
        hand.moveCursor(kStart - Vec2{left, 0});
        EXPECT_LE(span(hand).x / landed, 0.5);
        EXPECT_GT(span(hand).x, 0);
        EXPECT_EQ(span(hand).y, 0);
    }
}

TEST(Hand, AMirroredPairTurnsAsFarAsTheCursorCircles) {
    // The first move, at 0 degrees, sets the angle to count from, so the pair still lies level
    // wherever the cursor starts.
    for (const Vec2 out : {Vec2{100, 0}, Vec2{0, 40}, Vec2{-150, 0}}) {
        Hand hand;
        hand.press(kStart, Hand::Grip::Mirrored);
        for (float degrees = 0; degrees <= 270; degrees += 30) {
            hand.moveCursor(kStart + rotated(out, degrees));
            EXPECT_LT(glm::distance(glm::normalize(span(hand)), rotated({1, 0}, degrees)), 1e-3);
        }
    }
}

}  // namespace
}  // namespace quillon
