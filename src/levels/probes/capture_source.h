#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/microphone.h"

namespace quillon {

/// An audio source whose clip comes from the microphone. It plays into its spectrum only: through the
/// speaker, the microphone would hear itself.
class CaptureSource : public Component {
public:
    explicit CaptureSource(Microphone& microphone) : microphone_(microphone) {}
    ~CaptureSource() override { endCapture(); }

    std::vector<std::string> deviceNames() const { return microphone_.deviceNames(); }
    /// Stops playing, and takes the new capture for its clip.
    void capture(const std::string& device, CaptureFormat format);
    void endCapture();

    void play(float delaySeconds = 0);
    bool playing() const;
    /// Of what is playing at this moment. A clip is mono, so every channel but 0 is silent.
    std::vector<float> spectrum(int bins, int channel, SpectrumWindow window) const;

private:
    double secondsPlayed() const;

    Microphone& microphone_;
    std::optional<std::string> capturing_;
    std::shared_ptr<const CapturedClip> clip_;
    std::optional<double> playsFrom_;
};

}  // namespace quillon
