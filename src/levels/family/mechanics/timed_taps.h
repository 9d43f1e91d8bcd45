#pragma once

#include <functional>
#include <string>

#include "levels/family/level_controller.h"

namespace quillon {

/// A run of taps, each within a second of the last. A run that is broken off is a wrong answer.
class TimedTaps : public Mechanic {
public:
    /// `counted` hears every new count, 0 included when a run is broken off.
    TimedTaps(LevelController& level, int wanted, std::function<void(int)> counted, Reaction done);

    /// Names the handler of a tap, and the one that looks once a second for a run that was broken off.
    void tappedBy(std::string tapHandler, const std::string& checkHandler);

private:
    void tap();
    bool lapsed() const;
    void check();

    int wanted_;
    std::function<void(int)> counted_;
    Reaction done_;
    int count_ = 0;
    double lastTap_ = 0;  ///< In steps.
};

}  // namespace quillon
