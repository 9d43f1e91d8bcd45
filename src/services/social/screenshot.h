#pragma once

#include <string>

#include "engine/engine.h"
#include "platform/media.h"

namespace quillon {

/// The bytes of a PNG file of the stage as it is now.
inline std::string screenshot(const Engine& engine) {
    DrawList stage;
    engine.paint(stage);
    return engine.platform().media.encodePng(stage);
}

}  // namespace quillon
