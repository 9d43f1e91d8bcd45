/*
 * Polls the phone's posture and cues the node on a change; since the stored posture starts as
 * Unknown, the first known one counts as a change.
 */
#include "levels/props/posture_cues.h"

#include <utility>

namespace quillon {

void PostureCues::update() {
    if (level().solved()) return;
    const Orientation posture = level().device().orientation();
    if (std::exchange(posture_, posture) == posture) return;
    node().cue("posture-changed");
    if (posture == Orientation::PortraitUpsideDown) node().cue("upside-down");
    if (posture == Orientation::LandscapeRight) node().cue("landscape-right");
}

}  // namespace quillon
