#pragma once

#include <functional>

namespace quillon {

class LevelController;

using Reaction = std::function<void()>;

/// A way of playing that several levels share. It holds the working state; `LevelController::use` makes one.
class Mechanic {
public:
    explicit Mechanic(LevelController& level) : level_(level) {}
    Mechanic(const Mechanic&) = delete;
    Mechanic& operator=(const Mechanic&) = delete;
    virtual ~Mechanic() = default;

    /// Every step until the level is solved.
    virtual void update() {}

protected:
    LevelController& level() const { return level_; }

private:
    LevelController& level_;
};

}  // namespace quillon
