#pragma once

#include <SDL.h>

#include <memory>

namespace quillon {

/// Keeps a part of SDL started, if it can be. SDL counts the users of each part.
class Subsystem {
public:
    explicit Subsystem(Uint32 flag) : flag_(flag), started_(SDL_InitSubSystem(flag) == 0) {}
    Subsystem(const Subsystem&) = delete;
    Subsystem& operator=(const Subsystem&) = delete;
    ~Subsystem() {
        if (started_) SDL_QuitSubSystem(flag_);
    }

    bool started() const { return started_; }

private:
    Uint32 flag_;
    bool started_;
};

template <auto destroy>
struct DestroyWith {
    void operator()(auto* object) const { destroy(object); }
};

template <typename T, auto destroy>
using Owned = std::unique_ptr<T, DestroyWith<destroy>>;

}  // namespace quillon
