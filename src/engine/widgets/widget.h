#pragma once

#include "engine/scene/component.h"

namespace quillon {

/// A component of the engine's own, as opposed to one of the game's.
class Widget : public Component {};

}  // namespace quillon
