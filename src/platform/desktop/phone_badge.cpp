/*
 * Draws a card with a caption and a small phone that eases towards the pose the motion calls for.
 * step() copies what it needs from Motion and restarts a countdown whenever there is activity;
 * paint() works from that stored state alone and adds nothing once the countdown is at zero. The
 * easing is counted in steps, so step() has to run once for each step of the game, whether or not
 * the badge is visible.
 */
#include "platform/desktop/phone_badge.h"

#include <algorithm>
#include <cmath>

#include "platform/desktop/overlay_style.h"

namespace quillon {
namespace {

using namespace overlay;
using Activity = Motion::Activity;

constexpr int kShownSteps = 90;
constexpr float kFadeSteps = 12;
constexpr float kEasePerStep = 0.3F;
constexpr float kFullTiltDegrees = 22;
constexpr float kLyingForeshortening = 0.55F;
constexpr float kLiftUnits = 156;
constexpr Vec2 kCardSize{196, 176};
// The stage's y runs upwards, so this is the bottom right corner, 16 units from both edges: the
// centre's y is 16 + 88 = 104.
constexpr Vec2 kCardCentre{kStageSize.x - 16 - kCardSize.x / 2, 16 + kCardSize.y / 2};
constexpr Vec2 kPhoneCentre{kCardCentre.x, kCardCentre.y + 18};

struct Pose {
    const char* name;
    float degrees;
    bool lying = false;
};

Pose poseOf(Orientation posture) {
    switch (posture) {
        // Named as a player would say it, with the game held wide the usual way.
        case Orientation::Portrait: return {"Stood up tall", -90};
        case Orientation::PortraitUpsideDown: return {"Tall, upside down", 90};
        case Orientation::LandscapeLeft: return {"The usual way", 0};
        case Orientation::LandscapeRight: return {"Upside down", 180};
        case Orientation::FaceDown: return {"Face down", 0, true};
        default: return {"Face up", 0, true};
    }
}

std::string captionOf(const Motion& motion) {
    switch (motion.activity()) {
        case Activity::Shaking: return "Shake";
        case Activity::Tilting: return motion.tilt() < 0 ? "Tilt left" : "Tilt right";
        case Activity::Turning: return "Heading " + std::to_string(std::lround(motion.heading())) + "°";
        default: return poseOf(motion.orientation()).name;
    }
}

}  // namespace

void PhoneBadge::step(const Motion& motion) {
    if (motion.activity() != Activity::Still) {
        stepsLeft_ = kShownSteps;
        shown_ = motion.activity();
        caption_ = captionOf(motion);
        posture_ = motion.orientation();
    } else if (stepsLeft_ > 0) {
        --stepsLeft_;
    }
    // Cleared only once the badge is invisible, so it sinks back unseen.
    if (stepsLeft_ == 0) makingWay_ = false;
    // Each step closes 30% of the gap that is left: from 0 the lift goes to 46.8, then 79.56,
    // towards 156.
    lift_ = std::lerp(lift_, makingWay_ ? kLiftUnits : 0, kEasePerStep);

    const Pose pose = poseOf(posture_);
    const float turn = shown_ == Activity::Turning ? motion.heading() : 0;
    // Rotation is anticlockwise, so a heading or a tilt to the right is subtracted to turn the
    // phone clockwise.
    const float degrees = pose.degrees - turn - motion.tilt() * kFullTiltDegrees;
    // The remainder takes the shorter way round. From -350 to -2 the difference is 348, which
    // becomes -12, so the phone moves on by -3.6 and does not spin back.
    degrees_ += std::remainder(degrees - degrees_, 360.0F) * kEasePerStep;
    const bool seenFromTheSide = pose.lying && shown_ == Activity::Posing;
    foreshortening_ = std::lerp(foreshortening_, seenFromTheSide ? kLyingForeshortening : 1, kEasePerStep);
    faceDown_ = posture_ == Orientation::FaceDown;
    swing_ = motion.swing();
}

void PhoneBadge::paint(DrawList& list) const {
    if (stepsLeft_ == 0) return;
    // Built apart from the caller's list, so that the lift and the fade below touch only the
    // badge's own parts.
    DrawList badge{item(Shape{.fill = kInk, .outline = kPaper, .outlineWidth = 3, .cornerRadius = 24},
                        kCardCentre, kCardSize),
                   label({caption_, 22, kRegularWeight, kWhite}, kCardCentre - Vec2{0, 62}, kCardSize.x)};
    paintPhone(badge);
    for (DrawItem& part : badge) {
        part.centre.y += lift_;
        // Full until the last 12 steps; with 6 left it is 0.5.
        part.opacity = std::min(1.0F, static_cast<float>(stepsLeft_) / kFadeSteps);
        list.push_back(std::move(part));
    }
}

void PhoneBadge::paintPhone(DrawList& list) const {
    const auto add = [&](DrawItem part) {
        part.scale = {1, foreshortening_};
        part.rotation = degrees_;
        // The part's offset is squashed and turned just as the part itself is, which keeps the
        // pieces together as one phone.
        part.centre = kPhoneCentre + Vec2{10, 4} * swing_ + rotated(part.centre * part.scale, degrees_);
        list.push_back(std::move(part));
    };
    if (faceDown_) {
        add(box({}, {104, 58}, kPlum, 12));
        add(disc({-35, 13}, 8, kInk, kPaper, 3));
        return;
    }
    add(box({}, {104, 58}, kPaper, 12));
    add(box({-4, 0}, {82, 46}, kPlum, 7));
    add(disc({44, 0}, 4, kInk));
    add(disc({12, 9}, 8, kSun));
    add(box({-4, -16}, {82, 14}, kTeal, 7));
}

}  // namespace quillon
