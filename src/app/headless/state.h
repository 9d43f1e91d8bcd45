#pragma once

#include <nlohmann/json.hpp>

#include "app/headless/headless_game.h"

namespace quillon {

/// The scene, the store, every object, and the events since the last call.
nlohmann::json takeState(HeadlessGame& game);

}  // namespace quillon
