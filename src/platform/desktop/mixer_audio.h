#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>
#include <optional>
#include <string>

#include "platform/audio.h"
#include "platform/desktop/subsystem.h"
#include "platform/resources.h"

namespace quillon {

/// Sound through SDL2_mixer, or silence if there is no sound device.
class MixerAudio final : public Audio {
public:
    explicit MixerAudio(const Resources& resources) : resources_(resources) {}
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;
    ~MixerAudio() override;

    /// Opens the device, which can be slow, and starts the voices that have been waiting for it.
    void open();

    Voice play(const std::string& clip, bool loop) override;
    void pause(Voice voice) override;
    void resume(Voice voice) override;
    void stop(Voice voice) override;
    void setVolume(float volume) override;

private:
    static constexpr int kChannels = 16;
    enum class State { Waiting, Open, Silent };
    struct Playing {
        Voice voice;
        std::string clip;
        bool loop;
        bool paused = false;
    };

    void start(int channel);
    void setPaused(Voice voice, bool paused);
    std::optional<int> channelOf(Voice voice) const;
    Mix_Chunk* chunk(const std::string& clip);

    const Resources& resources_;
    std::optional<Subsystem> subsystem_;
    State state_ = State::Waiting;
    std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;
    std::array<std::optional<Playing>, kChannels> channels_;
    Voice lastVoice_ = 0;
    float volume_ = 1;
};

}  // namespace quillon
