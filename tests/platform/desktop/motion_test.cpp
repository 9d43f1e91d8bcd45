/*
 * Steps a Motion by hand, without a clock, and checks its gravity, posture and heading after keys,
 * chosen postures and sensor readings. joltG measures the shake and also moves the Motion on by
 * two seconds, so a reading taken after it is a settled one. The last test steps a PhoneBadge
 * along with the Motion and asks whether it paints anything.
 */
#include "platform/desktop/motion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/desktop/phone_badge.h"

namespace quillon {
namespace {

/// The largest jolt in the screen's plane that a shake detector would see in the next two seconds.
float joltG(Motion& motion) {
    // Narrowing to Vec2 drops the part of gravity that runs through the screen.
    Vec2 settled = motion.acceleration();
    float largest = 0;
    for (int step = 0; step < 2 * kStepsPerSecond; ++step) {
        motion.step();
        const Vec2 reading = motion.acceleration();
        // A running average of about a second: slow tilts are absorbed, sudden ones stand out.
        settled = glm::mix(settled, reading, kStepSeconds);
        largest = std::max(largest, glm::distance(reading, settled));
    }
    return largest;
}

TEST(Motion, TheQuickestTapOfTheKeyIsAHardShakeThatEnds) {
    Motion motion;
    motion.press(Motion::Key::Shake);
    // No step runs between press and release, so the shake must outlive the key.
    motion.release(Motion::Key::Shake);
    EXPECT_GT(joltG(motion), 4);
    EXPECT_EQ(motion.acceleration(), Vec3(0, 0, -1));
}

TEST(Motion, AKeyedPostureGivesWayToFaceUpOrToTheRealOne) {
    Motion motion;
    motion.pose(Orientation::FaceDown);
    motion.unpose();
    EXPECT_EQ(motion.orientation(), Orientation::FaceUp);

    motion.sense({0, -1, 0});
    motion.pose(Orientation::FaceDown);
    motion.unpose();
    EXPECT_EQ(motion.orientation(), Orientation::LandscapeLeft);
}

TEST(Motion, ANewPostureBringsItsGravityWithoutAShake) {
    Motion motion;
    for (const auto& [posture, gravity] : {std::pair{Orientation::Portrait, Vec3{1, 0, 0}},
                                           {Orientation::PortraitUpsideDown, {-1, 0, 0}},
                                           {Orientation::LandscapeLeft, {0, -1, 0}},
                                           {Orientation::FaceDown, {0, 0, 1}}}) {
        motion.pose(posture);
        EXPECT_EQ(motion.orientation(), posture);
        // Portrait to upside down moves x from 1 to -1. Done in one step that would read nearly 2,
        // so the turn has to be spread over several.
        EXPECT_LT(joltG(motion), 1.5);
        EXPECT_EQ(motion.acceleration(), gravity);
    }
}

TEST(Motion, TiltsWhileTheKeyIsHeld) {
    Motion motion;
    motion.press(Motion::Key::TiltLeft);
    EXPECT_LT(joltG(motion), 1.5);
    EXPECT_LT(motion.acceleration().x, -0.2);
    motion.releaseAll();
    joltG(motion);
    EXPECT_EQ(motion.acceleration().x, 0);
}

TEST(Motion, TurningLeftLowersTheHeadingAFullTurnInThreeSeconds) {
    Motion motion;
    motion.press(Motion::Key::TurnLeft);
    float turned = 0;
    for (int step = 0; step < 3 * kStepsPerSecond; ++step) {
        const float before = motion.heading();
        motion.step();
        ASSERT_TRUE(motion.heading() >= 0 && motion.heading() < 360);
        // Takes the short way round zero: 1 to 359 counts as -2, not 358.
        turned += std::remainder(motion.heading() - before, 360.0F);
    }
    EXPECT_FLOAT_EQ(turned, -360);
}

TEST(Motion, ARealAccelerometerOverridesAPostureKeyOnlyWhenItIsTurned) {
    Motion motion;
    motion.sense({0, -0.95F, -0.2F});
    EXPECT_EQ(motion.orientation(), Orientation::LandscapeLeft);
    motion.pose(Orientation::FaceDown);
    // Nearly the reading before, so the posture key still holds; the next one is a real turn and
    // wins.
    motion.sense({0, -1, 0});
    EXPECT_EQ(motion.orientation(), Orientation::FaceDown);
    motion.sense({1, 0, 0});
    EXPECT_EQ(motion.orientation(), Orientation::Portrait);
    EXPECT_EQ(motion.acceleration(), Vec3(1, 0, 0));
}

TEST(PhoneBadge, ShowsAChangeForAMomentOnly) {
    Motion motion;
    PhoneBadge badge;
    // The Motion steps first, so the badge sees the state of the same step.
    const auto showsAfter = [&](int steps) {
        for (; steps > 0; --steps) {
            motion.step();
            badge.step(motion);
        }
        DrawList list;
        badge.paint(list);
        return !list.empty();
    };
    EXPECT_FALSE(showsAfter(1));
    motion.pose(Orientation::Portrait);
    EXPECT_TRUE(showsAfter(kStepsPerSecond));
    // Shown after one second and gone after two, so its time ends in between.
    EXPECT_FALSE(showsAfter(kStepsPerSecond));
    // The posture that the game puts back at a level's end was no key's doing.
    motion.unpose();
    EXPECT_FALSE(showsAfter(1));
    EXPECT_EQ(motion.orientation(), Orientation::FaceUp);
}

}  // namespace
}  // namespace quillon
