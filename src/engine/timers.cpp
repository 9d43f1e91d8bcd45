/*
 * Keeps delayed calls in a map under rising ids, so runDue() meets them in the order of adding.
 * Work may add or cancel calls while it runs. End-of-frame work waits in a list of its own.
 */
#include "engine/timers.h"

#include <utility>

#include "engine/scene/node.h"

namespace quillon {
namespace {

/// Sixty steps must make a second, whatever the rounding.
constexpr double kToleranceSeconds = 1e-4;

}  // namespace

Timer Timers::add(Component& owner, float seconds, float intervalSeconds, std::function<void()> work) {
    const Timer timer{++lastId_};
    calls_.emplace(timer, Call{owner, now() + seconds, intervalSeconds, std::move(work)});
    return timer;
}

void Timers::addEndOfFrame(Component& owner, std::function<void()> work) {
    endOfFrame_.emplace_back(owner.whileAlive(std::move(work)));
}

void Timers::runDue() {
    const Timer newest{lastId_};
    Timer current{};
    // Looked up afresh each time, because a call may cancel any other.
    for (auto next = calls_.begin(); next != calls_.end() && next->first <= newest;
         next = calls_.upper_bound(current)) {
        current = next->first;
        Call& call = next->second;
        if (!call.owner || call.owner->node().doomed()) {
            calls_.erase(next);
        } else if (call.due <= now() + kToleranceSeconds) {
            // Copied, because the call may be erased here or cancelled by its own work.
            const auto work = call.work;
            // Counts from the due time, so a call due at 1.0 every 0.5 seconds is next due at 1.5
            // even if it ran late.
            call.due += call.interval;
            if (call.interval <= 0) calls_.erase(next);
            work();
        }
    }
}

void Timers::runEndOfFrame() {
    // The list is emptied first, so work added meanwhile waits for the next round.
    for (const auto& work : std::exchange(endOfFrame_, {})) work();
}

}  // namespace quillon
