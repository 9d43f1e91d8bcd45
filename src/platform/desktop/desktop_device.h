#pragma once

#include "platform/desktop/hand.h"
#include "platform/desktop/motion.h"
#include "platform/desktop/phone_badge.h"
#include "platform/device.h"
#include "platform/drawing.h"

namespace quillon {

/// The phone that the mouse and the keys stand in for.
class DesktopDevice final : public Device {
public:
    Hand& hand() { return hand_; }
    Motion& motion() { return motion_; }

    void setMinimised(bool minimised) { minimised_ = minimised; }
    void step();
    /// Appends the finger dots and the small phone.
    void paint(DrawList& list) const;

    std::vector<FingerEvent> takeFingerEvents() override { return hand_.takeEvents(); }
    void letGo() override {
        hand_.liftPinned();
        motion_.unpose();
        badge_.makeWay();
    }
    Vec3 acceleration() const override { return motion_.acceleration(); }
    Orientation orientation() const override { return motion_.orientation(); }
    float heading() const override { return motion_.heading(); }
    /// The stand-in services need no network, and a real request reports its own failure.
    bool networkReachable() const override { return true; }
    bool inBackground() const override { return minimised_; }
    void keepScreenAwake() override;
    void openUrl(const std::string& url) override;

private:
    Hand hand_;
    Motion motion_;
    PhoneBadge badge_;
    bool minimised_ = false;
};

}  // namespace quillon
