#pragma once

#include <optional>
#include <set>

#include "platform/device.h"

namespace quillon {

/// How the phone is held and moved, worked by keys. The axes are the stage's, with z out of the screen.
class Motion {
public:
    enum class Key { Shake, TiltLeft, TiltRight, TurnLeft, TurnRight };
    enum class Activity { Still, Posing, Shaking, Tilting, Turning };

    void press(Key key);
    void release(Key key) { held_.erase(key); }
    void releaseAll() { held_.clear(); }
    void pose(Orientation posture);
    /// Back to face up, or to how the real device is held, as no key's doing. A posture left over would
    /// answer the next level.
    void unpose();
    /// A real accelerometer's reading in g. It replaces the posture's gravity; the keys go on working.
    void sense(Vec3 reading);

    void step();

    Vec3 acceleration() const;
    Orientation orientation() const { return posture_; }
    float heading() const { return heading_; }

    /// What the keys did in the last step.
    Activity activity() const { return activity_; }
    /// From -1 (left) to 1 (right).
    float tilt() const { return tilt_; }
    /// Where the shake has the phone, from -1 to 1.
    float swing() const;

private:
    float axis(Key negative, Key positive) const;

    std::set<Key> held_;
    Orientation posture_ = Orientation::FaceUp;
    bool posed_ = false;
    Vec3 gravity_{0, 0, -1};
    std::optional<Vec3> sensed_;
    Orientation sensedPosture_ = Orientation::Unknown;
    int shakeStepsLeft_ = 0;
    float tilt_ = 0;
    float heading_ = 0;
    Activity activity_ = Activity::Still;
};

}  // namespace quillon
