/*
 * Keeps the stored sound, music and vibration settings in step with the audio and with a panel's
 * toggles. applySoundSettings() goes from the store to the panel, and the handlers from
 * wireSoundToggles() go the other way, writing 1 or 0 when a toggle changes.
 */
#include "shell/sound_settings.h"

#include "engine/engine.h"
#include "engine/widgets/audio_source.h"
#include "engine/widgets/toggle.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell/keys.h"

namespace quillon {
namespace {

AudioSource& musicOf(const Node& holder) {
    return holder.child(0).get<AudioSource>();
}

bool isOn(const Node& toggle) {
    return toggle.get<Toggle>().isOn();
}

}  // namespace

void applySoundSettings(Engine& engine, Node& settingsPanel, Node& musicHolder) {
    const auto stored = [&](std::string_view setting) {
        // A stored value other than 1 counts as off.
        return engine.platform().store.getInt(setting) == 1;
    };
    // The toggles are found by position: sound, music, vibration. Reordering the panel's children
    // would swap the settings.
    const Node& toggles = settingsPanel.child(0);

    engine.platform().audio.setVolume(stored(key::kSound) ? 1 : 0);
    toggles.child(0).get<Toggle>().setOn(stored(key::kSound));
    // The music toggle is a mute switch: on means silence.
    toggles.child(1).get<Toggle>().setOn(!stored(key::kMusic));
    toggles.child(2).get<Toggle>().setOn(stored(key::kVibrate));
    if (stored(key::kMusic)) musicOf(musicHolder).play();
}

void wireSoundToggles(Component& owner, Node& musicHolder, std::function<bool()> mayPlay) {
    Store& store = owner.store();
    owner.on("OnSoundButton", [&store, &audio = owner.engine().platform().audio](Node& toggle) {
        store.setInt(key::kSound, isOn(toggle) ? 1 : 0);
        audio.setVolume(isOn(toggle) ? 1 : 0);
        log::debug(isOn(toggle) ? "InSound" : "OutSound");
    });
    // The handler outlives this call, so it keeps the holder as a Ref; mayPlay is asked when music
    // is switched on, not now.
    owner.on("OnMusicButton", [&store, holder = Ref(musicHolder), mayPlay = std::move(mayPlay)](Node& mute) {
        // Inverted like the toggle itself: mute on stores 0.
        store.setInt(key::kMusic, isOn(mute) ? 0 : 1);
        if (isOn(mute)) {
            musicOf(*holder).pause();
        } else if (mayPlay()) {
            musicOf(*holder).play();
        }
    });
    owner.on("OnVibrateButton",
             [&store](Node& toggle) { store.setInt(key::kVibrate, isOn(toggle) ? 1 : 0); });
}

}  // namespace quillon
