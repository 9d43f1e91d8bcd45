#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace quillon {

/// Moves its object with the finger that holds it, whether or not that is the primary pointer. If
/// `driftsHomeUntil` names a cue, the object goes back whenever it is let go before that cue.
class FollowsFinger : public Component {
public:
    void wire() override;
    void update() override;
    void onCue(std::string_view cue) override;
    bool listensTo(Event event) const override;
    void onPointer(const PointerEvent& event) override;

private:
    std::string driftsHomeUntil_;  ///< Empty once it stays where it is left.
    Vec2 home_{};
    int fingers_ = 0;
};

}  // namespace quillon
