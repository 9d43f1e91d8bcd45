/*
 * Keeps a microphone clip and the time its playback began, from which the playing state and the
 * spectrum are worked out on demand.
 */
#include "levels/probes/capture_source.h"

#include <algorithm>
#include <utility>

#include "engine/engine.h"

namespace quillon {

void CaptureSource::capture(const std::string& device, CaptureFormat format) {
    endCapture();
    playsFrom_.reset();
    clip_ = microphone_.start(device, format);
    capturing_ = device;
}

void CaptureSource::endCapture() {
    // Emptied as it is read, so a second call, such as the destructor's, ends nothing twice.
    if (const auto device = std::exchange(capturing_, std::nullopt)) microphone_.end(*device);
}

void CaptureSource::play(float delaySeconds) {
    if (clip_) playsFrom_ = engine().time() + delaySeconds;
}

bool CaptureSource::playing() const {
    // playsFrom_ is set only when there is a clip, so the clip can be read here.
    return playsFrom_ && (clip_->format().loop || secondsPlayed() < clip_->format().seconds);
}

double CaptureSource::secondsPlayed() const {
    return engine().time() - *playsFrom_;
}

std::vector<float> CaptureSource::spectrum(int bins, int channel, SpectrumWindow window) const {
    std::vector<float> samples;
    if (playing() && channel == 0 && secondsPlayed() >= 0) {
        samples = clip_->samples();
        // At 1.5 seconds, a looping one-second clip of 44333 samples starts from sample 22166.
        const auto played = static_cast<long>(secondsPlayed() * clip_->format().sampleRate);
        std::rotate(samples.begin(), samples.begin() + played % std::ssize(samples), samples.end());
    }
    return quillon::spectrum(samples, bins, window);
}

}  // namespace quillon
