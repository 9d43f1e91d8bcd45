#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/audio_source.h"

namespace quillon {

/// Sets the volume, the music and a settings panel's three toggles from the store.
void applySoundSettings(Engine& engine, Node& settingsPanel, AudioSource& music);

}  // namespace quillon
