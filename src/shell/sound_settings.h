#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace quillon {

// In both, the first child of `musicHolder` carries the scene's music.

/// Sets the volume, the music and a settings panel's three toggles from the store.
void applySoundSettings(Engine& engine, Node& settingsPanel, Node& musicHolder);

/// Gives `owner` the handlers of those toggles. Music that is switched on plays at once if `mayPlay`.
void wireSoundToggles(Component& owner, Node& musicHolder, std::function<bool()> mayPlay);

}  // namespace quillon
