#pragma once

#include <algorithm>

#include "platform/geometry.h"

namespace quillon {

/// Where the stage lies in a window, in whole pixels from the window's top left.
struct Letterbox {
    Vec2 corner{};
    Vec2 size{};

    static Letterbox within(Vec2 window) {
        const float scale = std::min(window.x / kStageSize.x, window.y / kStageSize.y);
        const Vec2 fitted = glm::max(glm::round(kStageSize * scale), Vec2{1});
        return {glm::floor((window - fitted) / 2.0F), fitted};
    }

    Vec2 toStage(Vec2 pixel) const {
        const Vec2 fromTop = (pixel - corner) * (kStageSize / size);
        return {fromTop.x, kStageSize.y - fromTop.y};
    }
};

}  // namespace quillon
