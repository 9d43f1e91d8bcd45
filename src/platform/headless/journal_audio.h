#pragma once

#include "platform/audio.h"
#include "platform/journal.h"

namespace quillon {

/// Makes no sound, and notes each effect that would have been heard. Music is not an event.
class JournalAudio final : public Audio {
public:
    explicit JournalAudio(Journal& journal) : journal_(journal) {}

    Voice play(const std::string& clip, bool loop) override {
        if (!loop) journal_.record({"sound", clip});
        return 0;
    }
    void pause(Voice /*voice*/) override {}
    void resume(Voice /*voice*/) override {}
    void stop(Voice /*voice*/) override {}
    void setVolume(float /*volume*/) override {}

private:
    Journal& journal_;
};

}  // namespace quillon
