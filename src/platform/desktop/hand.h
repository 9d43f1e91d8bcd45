#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/desktop/mirrored_drag.h"
#include "platform/device.h"

namespace quillon {

/// The fingers on the screen, whether the mouse makes them or they are real. Positions are on the stage.
class Hand {
public:
    enum class Grip { OneFinger, Mirrored, Together };
    using TouchId = std::int64_t;

    static constexpr float kDotRadius = 22;

    void press(Vec2 cursor, Grip grip);
    void moveCursor(Vec2 cursor);
    void release();
    /// Lifts the pinned finger under the cursor, or else pins one there.
    void togglePin(Vec2 cursor);

    void touchDown(TouchId touch, Vec2 position);
    void touchMove(TouchId touch, Vec2 position);
    void touchUp(TouchId touch);

    void liftPinned();
    void liftAll();

    std::vector<FingerEvent> takeEvents();
    /// The fingers that the player could not otherwise see: the pinned ones and those of a pair.
    std::vector<Vec2> dots() const;
    /// The point that a mirrored pair turns about.
    std::optional<Vec2> pivot() const;

private:
    enum class Role { Lifted, Cursor, PairFirst, PairSecond, Pinned, Touch };
    struct Finger {
        Role role = Role::Lifted;
        Vec2 position{};
        TouchId touch = 0;
    };

    void land(Finger finger);
    void move(Finger& finger, Vec2 position);
    void lift(Finger& finger);
    void report(FingerEvent::Kind kind, const Finger& finger);
    Vec2 pairPosition(Role role, Vec2 cursor) const;

    std::array<Finger, kMaxFingers> fingers_{};
    std::optional<MirroredDrag> mirrored_;
    std::vector<FingerEvent> events_;
};

}  // namespace quillon
