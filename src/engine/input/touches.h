#pragma once

#include <span>
#include <vector>

#include "platform/device.h"

namespace quillon {

/// One finger in one step.
struct Touch {
    int finger = 0;
    Vec2 start{};
    Vec2 position{};
    Vec2 movement{};  ///< In this step.
    bool began = false;
    bool ended = false;
    /// The finger that per-frame checks follow: the one that went down while no other held that rank.
    bool primary = false;
};

/// Turns the device's finger events into one state a step.
class Touches {
public:
    /// A finger that lands does nothing else in that step: the rest waits for the next.
    void advance(const std::vector<FingerEvent>& events);
    /// Forgets the fingers that are down. They do nothing more until they have lifted.
    void disown();

    /// Oldest first.
    std::span<const Touch> all() const { return touches_; }
    /// Whether the primary pointer went down, or up, in this step.
    bool pressed() const;
    bool released() const;
    bool held() const;
    /// Where the primary pointer is, or was last.
    Vec2 position() const { return position_; }

private:
    /// False if the event has to wait.
    bool apply(const FingerEvent& event);
    const Touch* primary() const;

    std::vector<Touch> touches_;
    std::vector<FingerEvent> waiting_;
    Vec2 position_{};
};

}  // namespace quillon
