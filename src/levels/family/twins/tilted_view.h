#pragma once

#include "engine/widgets/scroll_view.h"
#include "levels/family/level_controller.h"

namespace quillon {

/// Scrolls the view sideways with the tilt of the phone, until the level is solved.
inline void useTiltToScroll(LevelController& level, Node& view) {
    constexpr float kSharePerGAndStep = 0.05F;

    level.eachFrame([&level, &view] {
        auto& scroll = view.get<ScrollView>();
        scroll.setPosition(scroll.position() + Vec2{level.device().acceleration().x * kSharePerGAndStep, 0});
    });
}

}  // namespace quillon
