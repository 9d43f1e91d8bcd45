#pragma once

#include <string>
#include <vector>

#include "platform/geometry.h"

namespace quillon {

inline constexpr int kMaxFingers = 10;

struct FingerEvent {
    enum class Kind { Down, Move, Up };

    Kind kind;
    int finger;  ///< 0 to kMaxFingers - 1.
    Vec2 position;
};

enum class Orientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

/// The phone in the player's hands.
class Device {
public:
    virtual ~Device() = default;

    /// What the fingers have done since the last call, in order.
    virtual std::vector<FingerEvent> takeFingerEvents() = 0;
    /// Ends what the mouse and the keys keep up by themselves: pinned fingers, and a posture.
    virtual void letGo() = 0;

    /// In g; (0, 0, -1) while the phone lies face up.
    virtual Vec3 acceleration() const = 0;
    virtual Orientation orientation() const = 0;
    /// The compass's true heading, from 0 up to 360 degrees.
    virtual float heading() const = 0;

    virtual bool networkReachable() const = 0;
    /// The player has put the game aside: its window is minimised.
    virtual bool inBackground() const { return false; }
    virtual void keepScreenAwake() = 0;
    virtual void openUrl(const std::string& url) = 0;
};

}  // namespace quillon
