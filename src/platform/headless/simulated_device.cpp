/*
 * Keeps a position for each finger that is down and queues an event for every change, so that the
 * slots and the queue tell the same story.
 */
#include "platform/headless/simulated_device.h"

#include <stdexcept>

namespace quillon {

std::optional<Vec2>& SimulatedDevice::slot(int finger) {
    if (finger < 0 || finger >= kMaxFingers) throw std::runtime_error("no finger " + std::to_string(finger));
    return fingers_[finger];
}

Vec2 SimulatedDevice::positionOf(int finger) {
    const auto position = slot(finger);
    if (!position) throw std::runtime_error("finger " + std::to_string(finger) + " is not down");
    return *position;
}

void SimulatedDevice::press(int finger, Vec2 position) {
    if (isDown(finger)) throw std::runtime_error("finger " + std::to_string(finger) + " is already down");
    slot(finger) = position;
    events_.push_back({FingerEvent::Kind::Down, finger, position});
}

void SimulatedDevice::move(int finger, Vec2 position) {
    // positionOf throws for a finger that is up; a move to the same place queues nothing.
    if (positionOf(finger) == position) return;
    slot(finger) = position;
    events_.push_back({FingerEvent::Kind::Move, finger, position});
}

void SimulatedDevice::lift(int finger) {
    // The event must come before the reset, because positionOf reads the slot.
    events_.push_back({FingerEvent::Kind::Up, finger, positionOf(finger)});
    slot(finger).reset();
}

void SimulatedDevice::setHeading(float degrees) {
    // glm::mod rounds down, so -90 becomes 270.
    heading_ = glm::mod(degrees, 360.0F);
}

}  // namespace quillon
