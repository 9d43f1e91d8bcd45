#pragma once

#include "platform/microphone.h"

namespace quillon {

/// One capture device, in a room where nothing makes a sound.
class SilentMicrophone final : public Microphone {
public:
    std::vector<std::string> deviceNames() override { return {kName}; }
    std::shared_ptr<const CapturedClip> start(const std::string& device, CaptureFormat format) override {
        return device.empty() || device == kName ? std::make_shared<CapturedClip>(format) : nullptr;
    }
    void end(const std::string&) override {}

private:
    static constexpr const char* kName = "Silent microphone";
};

}  // namespace quillon
