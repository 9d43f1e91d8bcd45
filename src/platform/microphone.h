#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace quillon {

struct CaptureFormat {
    bool loop = false;  ///< A full clip is overwritten from its start; otherwise it stays as it is.
    int seconds = 1;
    int sampleRate = 44100;
};

/// A mono clip that a capture fills, possibly from another thread. It starts as silence.
class CapturedClip {
public:
    explicit CapturedClip(CaptureFormat format);

    const CaptureFormat& format() const { return format_; }
    void append(std::span<const float> samples);
    std::vector<float> samples() const;

private:
    CaptureFormat format_;
    mutable std::mutex mutex_;
    std::vector<float> samples_;
    std::size_t written_ = 0;
};

class Microphone {
public:
    virtual ~Microphone() = default;

    virtual std::vector<std::string> deviceNames() = 0;
    /// Replaces the device's running capture. An empty name is the default device. Null if it cannot record.
    virtual std::shared_ptr<const CapturedClip> start(const std::string& device, CaptureFormat format) = 0;
    virtual void end(const std::string& device) = 0;
};

enum class SpectrumWindow { Rectangular, BlackmanHarris };

/// The strength of `bins` even bands from 0 up to half the sample rate, over the first 2 x `bins` samples
/// (silence makes up for missing ones). A full-scale tone in the middle of a band reads 1 there.
std::vector<float> spectrum(std::span<const float> samples, std::size_t bins, SpectrumWindow window);

}  // namespace quillon
