#include "levels/props/posture_cues.h"

#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

void PostureCues::update() {
    const auto& level = node().get<LevelController>();
    if (level.solved()) return;
    const Orientation posture = level.device().orientation();
    if (std::exchange(posture_, posture) == posture) return;
    node().cue("posture-changed");
    if (posture == Orientation::PortraitUpsideDown) node().cue("upside-down");
    if (posture == Orientation::LandscapeRight) node().cue("landscape-right");
}

}  // namespace quillon
