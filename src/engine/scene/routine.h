#pragma once

#include <coroutine>
#include <utility>

namespace quillon {

/// `co_await Wait{2}` resumes two seconds of game time later.
struct Wait {
    float seconds = 0;
    bool untilEndOfFrame = false;
};
inline constexpr Wait kEndOfFrame{.untilEndOfFrame = true};

/// A step-wise routine. `Component::run` starts it; it ends with its component, or when that is hidden.
class Routine {
public:
    struct promise_type {  // NOLINT(readability-identifier-naming)
        Wait wait;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        static std::suspend_always initial_suspend() { return {}; }
        static std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always await_transform(Wait wanted) {
            wait = wanted;
            return {};
        }
        static void return_void() {}
        [[noreturn]] static void unhandled_exception() { throw; }
    };

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    /// Runs up to its next wait. False once it has ended.
    bool resume() {
        handle_.resume();
        return !handle_.done();
    }
    Wait wait() const { return handle_.promise().wait; }

private:
    using Handle = std::coroutine_handle<promise_type>;
    explicit Routine(Handle handle) : handle_(handle) {}

    Handle handle_;
};

}  // namespace quillon
