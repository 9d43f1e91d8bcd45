#pragma once

#include <optional>
#include <string>

#include "levels/family/level_controller.h"

namespace quillon {

/// Every other second one of three lamps, the children of child 2, comes on at random. The level is
/// answered by a tap while the green one is lit, and that one goes out early.
class TrafficLight : public Mechanic {
public:
    TrafficLight(LevelController& level, std::string tapHandler, std::string greenOffHandler);

    void update() override;

private:
    void switchOn();
    void switchOff();

    std::string greenOffHandler_;
    float cycleSeconds_ = 0;
    std::optional<int> lamp_;  ///< The one chosen for this cycle.
    bool green_ = false;
};

}  // namespace quillon
