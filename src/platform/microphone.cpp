/*
 * Stores captured samples behind a mutex and measures how strong each frequency band is in a run
 * of samples, using a windowed Fourier transform.
 */
#include "platform/microphone.h"

#include <cmath>
#include <complex>
#include <numbers>

#include <kissfft/kissfft.hh>

namespace quillon {
namespace {

float weightAt(SpectrumWindow window, std::size_t index, std::size_t count) {
    if (window == SpectrumWindow::Rectangular) return 1;
    const float phase = 2 * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    // The weight rises from 0.00006 at index 0 to 1 at the middle, count / 2.
    return 0.35875F - 0.48829F * std::cos(phase) + 0.14128F * std::cos(2 * phase) -
           0.01168F * std::cos(3 * phase);
}

}  // namespace

CapturedClip::CapturedClip(CaptureFormat format)
    : format_(format), samples_(static_cast<std::size_t>(format.seconds) * format.sampleRate) {}

void CapturedClip::append(std::span<const float> samples) {
    const std::scoped_lock lock(mutex_);
    for (const float sample : samples) {
        // Ends a full clip that does not loop. In a loop written_ wraps before it gets here,
        // unless the clip has no room at all; returning then also avoids a modulo by zero.
        if (written_ == samples_.size()) return;
        samples_[written_++] = sample;
        if (format_.loop) written_ %= samples_.size();
    }
}

std::vector<float> CapturedClip::samples() const {
    const std::scoped_lock lock(mutex_);
    return samples_;
}

std::vector<float> spectrum(std::span<const float> samples, std::size_t bins, SpectrumWindow window) {
    if (bins == 0) return {};
    const std::size_t count = 2 * bins;
    std::vector<std::complex<float>> weighted(count);
    float totalWeight = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float weight = weightAt(window, i, count);
        totalWeight += weight;
        if (i < samples.size()) weighted[i] = samples[i] * weight;
    }

    std::vector<std::complex<float>> bands(count);
    kissfft<float>(count, false).transform(weighted.data(), bands.data());

    std::vector<float> strengths(bins);
    // A real tone splits evenly between a band and its mirror in the upper half, hence the 2;
    // dividing by the total weight undoes the window's damping.
    for (std::size_t i = 0; i < bins; ++i) strengths[i] = 2 * std::abs(bands[i]) / totalWeight;
    return strengths;
}

}  // namespace quillon
