#pragma once

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace quillon {

/// Carries the answers of outside services, from any thread, to the start of the game's next step.
class Reports {
public:
    void post(std::function<void()> report) {
        const std::scoped_lock lock(mutex_);
        waiting_.push_back(std::move(report));
    }

    /// Main thread only. What these reports post in turn waits for the next call.
    void deliver() {
        std::vector<std::function<void()>> due;
        {
            const std::scoped_lock lock(mutex_);
            due.swap(waiting_);
        }
        for (const auto& report : due) report();
    }

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> waiting_;
};

}  // namespace quillon
