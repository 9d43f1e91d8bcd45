#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "levels/family/mechanics/turn_counter.h"
#include "levels/probes/capture_source.h"
#include "platform/java.h"

namespace quillon {

/// Tries out one input of the device, and leaves the game alone.
class Probe : public Component {
public:
    void wire() override;

protected:
    /// The field in which a template may give a text for the readings.
    virtual std::string_view readoutField() const { return "readout"; }
    void show(std::string reading);

private:
    Ref<Node> readout_;
};

/// Spins its object about the vertical axis, which on a flat stage shows as its width.
class Rotate : public Probe {
public:
    void start() override { fullWidth_ = node().scale.x; }
    void update() override;

private:
    float fullWidth_ = 1;
    float angle_ = 0;
};

/// Logs the accelerometer.
class ShakeHandler : public Probe {
public:
    void update() override;
};

/// Lifts the object tagged "Cube" while the microphone hears something. It needs a `CaptureSource` beside it.
class Miceventhandler : public Probe {
public:
    void start() override;
    void update() override;

private:
    Ref<Node> cube_;
};

/// Records for half a second, then listens to the recording for half a second.
class BlowEvent : public Probe {
public:
    void wire() override;
    void start() override;
    void update() override;

private:
    void record();
    void playBack();

    Ref<CaptureSource> asource_;
    int channel_ = 0;
    int numSamples_ = 0;
    bool isReady_ = false;
    std::vector<std::string> deviceNames_;
};

/// Logs how many whole turns the compass has counted.
class compus : public Probe {  // NOLINT(readability-identifier-naming)
public:
    void start() override;
    void update() override;

private:
    std::optional<TurnCounter> turn_;
};

/// Logs whether the battery is charging.
class BatteryMonitor : public Probe {
public:
    explicit BatteryMonitor(Java& java) : java_(java) {}

    void update() override;

private:
    std::string_view readoutField() const override { return "batteryStateText"; }

    Java& java_;
};

}  // namespace quillon
