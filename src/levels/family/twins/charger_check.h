#pragma once

#include <optional>
#include <string>

#include "levels/family/level_controller.h"
#include "platform/java.h"

namespace quillon {

/// Waits for the charger. Child 1 then plays its animation until the handler answers the level, and a charger
/// plugged in while the level is on show also sends the cue `plugged`.
class ChargerCheck : public Mechanic {
public:
    ChargerCheck(LevelController& level, Java& java, std::string answerHandler);

    void update() override;

private:
    std::optional<bool> chargerState() const;
    void setAnimating(bool animating) const;

    Java& java_;
    std::string answerHandler_;
    bool unplugged_ = false;
    bool done_ = false;
};

}  // namespace quillon
