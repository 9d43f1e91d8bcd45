/*
 * Stands in for a phone whose input comes from setter calls. Touches collect in a queue until the
 * reader takes them, while the sensor values simply hold whatever was set last. Opened URLs go to
 * the journal and reach no browser.
 */
#pragma once

#include <array>
#include <optional>
#include <utility>

#include "platform/device.h"
#include "platform/journal.h"

namespace quillon {

/// A phone that does what it is told.
class SimulatedDevice final : public Device {
public:
    explicit SimulatedDevice(Journal& journal) : journal_(journal) {}

    /// These throw if there is no such finger, or if it is not down (or, for `press`, already is).
    void press(int finger, Vec2 position);
    void move(int finger, Vec2 position);
    void lift(int finger);
    Vec2 positionOf(int finger);
    bool isDown(int finger) { return slot(finger).has_value(); }

    void setAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }
    void setHeading(float degrees);
    void setNetworkReachable(bool reachable) { networkReachable_ = reachable; }

    // Leaves an empty queue behind, so each event is handed out once.
    std::vector<FingerEvent> takeFingerEvents() override { return std::exchange(events_, {}); }
    void letGo() override {}
    Vec3 acceleration() const override { return acceleration_; }
    Orientation orientation() const override { return orientation_; }
    float heading() const override { return heading_; }
    bool networkReachable() const override { return networkReachable_; }
    void keepScreenAwake() override {}
    void openUrl(const std::string& url) override { journal_.record({"url", url}); }

private:
    // Gives the slot itself, for reading or writing, and throws for a number outside 0 to
    // kMaxFingers - 1.
    std::optional<Vec2>& slot(int finger);

    // Held by reference, so the journal must outlive the device.
    Journal& journal_;
    // An empty slot means that the finger is up.
    std::array<std::optional<Vec2>, kMaxFingers> fingers_;
    std::vector<FingerEvent> events_;
    Vec3 acceleration_{0, 0, -1};
    Orientation orientation_ = Orientation::FaceUp;
    float heading_ = 0;
    bool networkReachable_ = true;
};

}  // namespace quillon
