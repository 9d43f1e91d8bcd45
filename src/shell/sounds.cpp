/*
 * Plays short effects by creating an object for each sound. playSound() passes the effect's name
 * on as the object's name, and SoundsPlay::start() looks that name up in kEffects to find the
 * clip, plays it and removes the object when the clip's length has passed.
 */
#include "shell/sounds.h"

#include <algorithm>
#include <array>

#include "engine/engine.h"
#include "engine/widgets/audio_source.h"
#include "platform/media.h"

namespace quillon {
namespace {

struct Effect {
    std::string_view name;
    std::string_view clip;
};

// A new effect in sounds.h needs a row here too, or start() finds no clip and plays nothing.
constexpr std::array kEffects{
    Effect{sound::kCorrectAnswer, "Sound/Correct Answer"},
    Effect{sound::kLooseLife, "Sound/Loose Life"},
    Effect{sound::kLevelCompletion, "Sound/Level Completion"},
    Effect{sound::kLevelFail, "Sound/Level Fail"},
    Effect{sound::kBreakingGlass, "Sound/Breaking Glass"},
    Effect{sound::kBreakingGlasses, "Sound/Breaking Glasses"},
    Effect{sound::kBreakingTheEggs, "Sound/Breaking The Eggs"},
};

}  // namespace

void playSound(Engine& engine, std::string_view effect) {
    if (effect != sound::kNone) engine.instantiate("SoundPrefab", engine.stage(), std::string(effect));
}

void SoundsPlay::start() {
    const auto* effect = std::ranges::find(kEffects, node().name, &Effect::name);
    if (effect == kEffects.end()) return;

    auto& source = node().get<AudioSource>();
    source.clip = effect->clip;
    source.play();
    after(engine().platform().media.clipSeconds(source.clip), [this] { node().destroy(); });
}

}  // namespace quillon
