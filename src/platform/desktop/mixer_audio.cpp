/*
 * Plays clips on a fixed set of mixer channels and takes requests before the device is open. Until
 * open() has run, playing, pausing and stopping only edit the channel table, and open() then
 * starts whatever the table still holds. If the device cannot be opened, the table is still kept
 * but nothing sounds. A voice is found by searching the table for its number, so a call for a
 * voice whose slot has been cleared or reused does nothing.
 */
#include "platform/desktop/mixer_audio.h"

#include <dlfcn.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"

namespace quillon {
namespace {

// The format of our clips, so that loading one converts nothing.
constexpr int kSampleRate = 44100;
constexpr int kMono = 1;
constexpr int kBufferSamples = 1024;

void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// On a machine without a sound card ALSA fills stderr with complaints. SDL may or may not have linked it.
void quietenAlsa() {
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    // Looked up at run time, so nothing here needs ALSA to be present.
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")) {
        reinterpret_cast<SetHandler>(setHandler)(ignoreAlsaError);
    }
}

}  // namespace

MixerAudio::~MixerAudio() {
    if (state_ != State::Open) return;
    // The chunks are freed while the mixer is still open; subsystem_ ends only after this body.
    chunks_.clear();
    Mix_CloseAudio();
}

void MixerAudio::open() {
    if (state_ != State::Waiting) return;
    quietenAlsa();
    if (!subsystem_.emplace(SDL_INIT_AUDIO).started() ||
        Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kMono, kBufferSamples, nullptr, 0) != 0) {
        log::debug(std::string("playing without sound: ") + SDL_GetError());
        state_ = State::Silent;
        return;
    }
    // Set first, because setVolume() reaches the mixer only in this state.
    state_ = State::Open;
    Mix_AllocateChannels(kChannels);
    setVolume(volume_);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channels_[channel]) start(channel);
    }
}

Audio::Voice MixerAudio::play(const std::string& clip, bool loop) {
    const Voice voice = ++lastVoice_;
    for (int channel = 0; channel < kChannels; ++channel) {
        // Once open, the mixer decides, since a clip that has finished still has its table entry.
        const bool busy = state_ == State::Open ? Mix_Playing(channel) != 0 : channels_[channel].has_value();
        if (busy) continue;
        channels_[channel] = Playing{voice, clip, loop};
        if (state_ == State::Open) start(channel);
        break;
    }
    // Returned even if no channel was free; later calls with it then find nothing.
    return voice;
}

void MixerAudio::pause(Voice voice) {
    setPaused(voice, true);
}

void MixerAudio::resume(Voice voice) {
    setPaused(voice, false);
}

void MixerAudio::stop(Voice voice) {
    const auto channel = channelOf(voice);
    if (!channel) return;
    channels_[*channel].reset();
    if (state_ == State::Open) Mix_HaltChannel(*channel);
}

void MixerAudio::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0F, 1.0F);
    if (state_ == State::Open) Mix_Volume(-1, static_cast<int>(std::lround(volume_ * MIX_MAX_VOLUME)));
}

void MixerAudio::start(int channel) {
    const Playing& playing = *channels_[channel];
    Mix_Chunk* samples = chunk(playing.clip);
    if (samples == nullptr) return;
    Mix_PlayChannel(channel, samples, playing.loop ? -1 : 0);
    // A voice paused while waiting still takes its channel, so that resume() can set it going.
    if (playing.paused) Mix_Pause(channel);
}

void MixerAudio::setPaused(Voice voice, bool paused) {
    const auto channel = channelOf(voice);
    if (!channel) return;
    channels_[*channel]->paused = paused;
    if (state_ == State::Open) (paused ? Mix_Pause : Mix_Resume)(*channel);
}

std::optional<int> MixerAudio::channelOf(Voice voice) const {
    for (int channel = 0; channel < kChannels; ++channel) {
        if (channels_[channel] && channels_[channel]->voice == voice) return channel;
    }
    return std::nullopt;
}

Mix_Chunk* MixerAudio::chunk(const std::string& clip) {
    // A failed load stays as a null entry, so it is logged once and not tried again.
    const auto [entry, isNew] = chunks_.try_emplace(clip);
    if (isNew) {
        if (const auto file = resources_.find(clip, ".wav")) entry->second.reset(Mix_LoadWAV(file->c_str()));
        if (!entry->second) log::error("cannot load the clip \"" + clip + "\"");
    }
    return entry->second.get();
}

}  // namespace quillon
