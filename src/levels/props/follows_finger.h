#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace quillon {

/// Moves its object with the finger that holds it, whether or not that is the primary pointer. Let go, the
/// object drifts home, until the cue `staysOn` has come.
class FollowsFinger : public Component {
public:
    void wire() override;
    void update() override;
    void onCue(std::string_view cue) override { stays_ = stays_ || cue == stayCue_; }
    bool listensTo(Event event) const override;
    void onPointer(const PointerEvent& event) override;

private:
    std::string stayCue_;
    Vec2 home_{};
    int fingers_ = 0;
    bool stays_ = false;
};

}  // namespace quillon
