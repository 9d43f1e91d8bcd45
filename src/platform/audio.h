#pragma once

#include <string>

namespace quillon {

class Audio {
public:
    /// One playing of a clip. A voice that has ended may still be paused, resumed or stopped, to no effect.
    using Voice = int;

    virtual ~Audio() = default;

    virtual Voice play(const std::string& clip, bool loop) = 0;
    virtual void pause(Voice voice) = 0;
    virtual void resume(Voice voice) = 0;
    virtual void stop(Voice voice) = 0;
    /// The global volume, 0 to 1.
    virtual void setVolume(float volume) = 0;
};

}  // namespace quillon
