#pragma once

#include <optional>
#include <string>

#include "engine/widgets/widget.h"
#include "platform/audio.h"

namespace quillon {

/// Plays one clip at a time, and falls silent with its object.
class AudioSource : public Widget {
public:
    ~AudioSource() override { stop(); }

    std::string clip;

    /// Goes on from where it was paused; otherwise from the start. A loop that is playing plays on.
    void play();
    void pause();
    void stop();

    void wire() override;
    void onDisable() override { stop(); }

private:
    Audio& audio() const;

    bool loops_ = false;
    bool paused_ = false;
    std::optional<Audio::Voice> voice_;
};

}  // namespace quillon
