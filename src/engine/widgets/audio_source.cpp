/*
 * Drives one voice of the platform's Audio; voice_ is empty until play() and after stop().
 */
#include "engine/widgets/audio_source.h"

#include <utility>

#include "engine/engine.h"

namespace quillon {

Audio& AudioSource::audio() const {
    return engine().platform().audio;
}

void AudioSource::wire() {
    clip = fields().text("clip", "");
    loops_ = fields().flag("loop", false);
}

void AudioSource::play() {
    const bool wasPaused = std::exchange(paused_, false);
    // A one-shot that is still playing falls through and starts afresh, after stop() has cut off
    // its old voice.
    if (voice_ && (wasPaused || loops_)) return audio().resume(*voice_);
    stop();
    if (!clip.empty()) voice_ = audio().play(clip, loops_);
}

void AudioSource::pause() {
    paused_ = true;
    if (voice_) audio().pause(*voice_);
}

void AudioSource::stop() {
    if (voice_) audio().stop(*voice_);
    voice_.reset();
}

}  // namespace quillon
