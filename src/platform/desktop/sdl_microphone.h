#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/desktop/subsystem.h"
#include "platform/microphone.h"

namespace quillon {

/// Touches no device until it is asked to, and holds one only while it captures.
class SdlMicrophone final : public Microphone {
public:
    SdlMicrophone() = default;
    SdlMicrophone(const SdlMicrophone&) = delete;
    SdlMicrophone& operator=(const SdlMicrophone&) = delete;
    ~SdlMicrophone() override;

    std::vector<std::string> deviceNames() override;
    std::shared_ptr<const CapturedClip> start(const std::string& device, CaptureFormat format) override;
    void end(const std::string& device) override;

private:
    struct Capture {
        SDL_AudioDeviceID id;
        std::shared_ptr<CapturedClip> clip;
    };

    bool available();

    std::optional<Subsystem> subsystem_;
    std::map<std::string, Capture> captures_;
};

}  // namespace quillon
