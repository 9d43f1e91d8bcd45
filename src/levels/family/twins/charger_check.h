#pragma once

#include <string>

#include "levels/family/level_controller.h"
#include "platform/java.h"

namespace quillon {

/// Waits for the charger. Child 1 then plays its animation until the handler answers the level.
class ChargerCheck : public Mechanic {
public:
    ChargerCheck(LevelController& level, Java& java, std::string answerHandler);

    void update() override;

private:
    bool charging() const;
    void setAnimating(bool animating) const;

    Java& java_;
    std::string answerHandler_;
};

}  // namespace quillon
