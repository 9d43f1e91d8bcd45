#include "shell/sound_settings.h"

#include "engine/engine.h"
#include "engine/widgets/toggle.h"
#include "platform/store.h"
#include "shell/keys.h"

namespace quillon {

void applySoundSettings(Engine& engine, Node& settingsPanel, AudioSource& music) {
    const auto isOn = [&](std::string_view setting) { return engine.platform().store.getInt(setting) == 1; };
    const Node& toggles = settingsPanel.child(0);

    engine.platform().audio.setVolume(isOn(key::kSound) ? 1 : 0);
    toggles.child(0).get<Toggle>().setOn(isOn(key::kSound));
    // The music toggle is a mute switch: on means silence.
    toggles.child(1).get<Toggle>().setOn(!isOn(key::kMusic));
    toggles.child(2).get<Toggle>().setOn(isOn(key::kVibrate));
    if (isOn(key::kMusic)) music.play();
}

}  // namespace quillon
