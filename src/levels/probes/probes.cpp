/*
 * Turns readings of the device into log lines and an optional text, and spins one object.
 * Probe::wire() looks up that text, and show() does nothing without it, so an override of wire()
 * has to call the base. Both microphone probes work through a CaptureSource: one loops a live
 * capture, the other switches between recording and playback. start() prepares what update()
 * relies on, such as the compass's turn counter.
 */
#include "levels/probes/probes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "engine/engine.h"
#include "levels/family/mechanics/battery_level_plugin.h"
#include "platform/device.h"
#include "platform/log.h"

namespace quillon {
namespace {

constexpr float kSpinDegreesPerSecond = 100;

constexpr CaptureFormat kLiveCapture{.loop = true, .seconds = 1, .sampleRate = 44333};
/// Keeps playback behind the samples that are still on their way from the device.
constexpr float kLiveDelaySeconds = 0.1F;
constexpr int kLiveBins = 128;
// Used as an index into the spectrum, so it has to stay below kLiveBins.
constexpr int kWatchedBin = 64;
constexpr float kLiftingStrength = 0.000008F;
constexpr float kLiftUnitsPerSecond = 5;

constexpr CaptureFormat kBlowCapture{.loop = false, .seconds = 1, .sampleRate = 44100};
constexpr float kBlowPhaseSeconds = 0.5F;
constexpr int kScannedBins = 255;
constexpr float kBlowStrength = 0.2F;

constexpr std::array kTurnLines{"ZeroComplate", "OneComplate", "TwoComplate", "ThreeComplate", "ForComplate"};

std::string wholeDegrees(float degrees) {
    return std::to_string(std::lround(degrees)) + "°";
}

}  // namespace

void Probe::wire() {
    if (fields().has(readoutField())) readout_ = fields().object(readoutField());
}

void Probe::show(std::string reading) {
    if (readout_) readout_->setText(std::move(reading));
}

void Rotate::update() {
    angle_ = glm::mod(angle_ + kSpinDegreesPerSecond * engine().frameTime(), kFullTurnDegrees);
    // The cosine gives the visible width: half at 60 degrees, none at 90, and negative, hence
    // mirrored, between 90 and 270.
    node().scale.x = fullWidth_ * glm::cos(glm::radians(angle_));
    show(wholeDegrees(angle_));
}

void ShakeHandler::update() {
    const Vec3 reading = engine().platform().device.acceleration();
    std::ostringstream line;
    line << std::fixed << std::setprecision(2) << reading.x << '/' << reading.y << '/' << reading.z;
    log::debug(line.str());
    show(line.str());
}

void Miceventhandler::start() {
    cube_ = engine().stage().findIf([](const Node& each) { return each.tag == "Cube"; });
    node().get<CaptureSource>().capture({}, kLiveCapture);
}

void Miceventhandler::update() {
    auto& source = node().get<CaptureSource>();
    log::debug(source.playing() ? "1" : "2");
    if (!source.playing()) source.play(kLiveDelaySeconds);

    const bool loud =
        source.spectrum(kLiveBins, 0, SpectrumWindow::BlackmanHarris)[kWatchedBin] >= kLiftingStrength;
    // Asked again after play(), so this reading is left for a source that has no clip to play.
    show(!source.playing() ? "No microphone" : loud ? "Sound" : "Silence");
    if (!loud) return;
    if (cube_) cube_->setPosition(cube_->position() + Vec2{0, kLiftUnitsPerSecond * engine().frameTime()});
    log::debug("4");
}

void BlowEvent::wire() {
    Probe::wire();
    asource_ = fields().object("asource").get<CaptureSource>();
    channel_ = static_cast<int>(fields().number("channel", 0));
    numSamples_ = static_cast<int>(fields().number("numSamples", kScannedBins + 1));
    // update() scans 255 entries without checking the length, so a smaller spectrum is refused
    // here.
    if (numSamples_ < kScannedBins) throw std::runtime_error("numSamples is too small for the scan");
}

void BlowEvent::start() {
    log::debug("hiiiiiiiiiiii" + node().name);
    deviceNames_ = asource_->deviceNames();
    // No recording is started then, isReady_ stays false and update() returns at once.
    if (deviceNames_.empty()) return show("No microphone");
    log::debug(deviceNames_.front());
    record();
}

void BlowEvent::record() {
    // Holds update() back while recording. From here record() and playBack() keep scheduling each
    // other, half a second apart.
    isReady_ = false;
    asource_->capture(deviceNames_.front(), kBlowCapture);
    after(kBlowPhaseSeconds, [this] { playBack(); });
}

void BlowEvent::playBack() {
    // Ends the capture but keeps the clip, which play() needs.
    asource_->endCapture();
    asource_->play();
    isReady_ = true;
    after(kBlowPhaseSeconds, [this] { record(); });
}

void BlowEvent::update() {
    if (!isReady_) return;
    const auto strengths = asource_->spectrum(numSamples_, channel_, SpectrumWindow::Rectangular);
    const auto loudBins = std::count_if(strengths.begin(), strengths.begin() + kScannedBins,
                                        [](float strength) { return strength > kBlowStrength; });
    for (int bin = 0; bin < loudBins; ++bin) log::debug("success");
    show(loudBins > 0 ? "A puff!" : "Still air");
}

void compus::start() {
    turn_.emplace(engine().platform().device.heading());
}

void compus::update() {
    turn_->follow(engine().platform().device.heading());
    show(wholeDegrees(turn_->degrees()) + " turned");
    if (turn_->degrees() <= 0) return;
    // A turn counts from its beginning: 10 degrees give 1 and the first line, 370 give 2 and the
    // second. Beyond five turns the last line stays.
    const auto turnsBegun = static_cast<std::size_t>(std::ceil(turn_->degrees() / kFullTurnDegrees));
    log::debug(kTurnLines.at(std::clamp<std::size_t>(turnsBegun, 1, kTurnLines.size()) - 1));
}

void BatteryMonitor::update() {
    // A failed call is caught here, so the next frame can simply ask again.
    try {
        const bool charging = BatteryLevelPlugin::ischarging(java_);
        if (charging) log::debug("scuccess");
        log::debug(charging ? "true" : "false");
        show(charging ? "Charging" : "Not charging");
    } catch (const JavaError& failure) {
        log::debug(failure.what());
        show("No answer");
    }
}

}  // namespace quillon
