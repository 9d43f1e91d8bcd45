#pragma once

#include "levels/props/prop.h"
#include "platform/device.h"

namespace quillon {

/// On a level's root, tells the template how the phone is held until the level is solved. Each change
/// brings the cue "posture-changed", and then "upside-down" or "landscape-right" if that is the new posture.
class PostureCues : public Prop {
public:
    void update() override;

private:
    Orientation posture_ = Orientation::Unknown;
};

}  // namespace quillon
