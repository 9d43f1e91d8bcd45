#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "platform/geometry.h"

namespace quillon {

/// Game time and the calls that wait for it. A call ends with the component that asked for it.
class Timers {
public:
    /// Game time is counted in steps, whole ones while the game runs at its own pace, so that it never
    /// drifts from them as a sum of their seconds would.
    double steps() const { return steps_; }
    double now() const { return steps_ / kStepsPerSecond; }
    /// By what one step is worth.
    void advance(double steps) { steps_ += steps; }

    /// An interval of 0 means once.
    Timer add(Component& owner, float seconds, float intervalSeconds, std::function<void()> work);
    void addEndOfFrame(Component& owner, std::function<void()> work);
    void cancel(Timer timer) { calls_.erase(timer); }

    /// In the order in which they were added. What they add in turn waits for the next step.
    void runDue();
    void runEndOfFrame();

private:
    struct Call {
        Ref<Component> owner;
        double due;
        double interval;
        std::function<void()> work;
    };

    double steps_ = 0;
    int lastId_ = 0;
    std::map<Timer, Call> calls_;
    std::vector<std::function<void()>> endOfFrame_;
};

}  // namespace quillon
