/*
 * Turns a finger's place on the track into a value and moves the handle to match. setValue()
 * clamps but does not snap, so only a finger is bound to the stops.
 */
#include "engine/widgets/slider.h"

#include <algorithm>
#include <cmath>

namespace quillon {

void Slider::wire() {
    handle_ = fields().object("handle");
    if (fields().has("stops")) stops_ = fields().numbers("stops");
    node().touchable = true;
    handle_->touchable = true;
    setValue(fields().number("value", 0));
}

void Slider::setValue(float value) {
    value_ = std::clamp(value, 0.0F, 1.0F);
    const Rect track = node().rect();
    handle_->setPosition(node().toStage().apply({track.min.x + track.size().x * value_, track.centre().y}));
}

void Slider::onPointer(const PointerEvent& event) {
    const Rect track = node().rect();
    // Taken back to the object's own space first, because the track is measured there.
    const float wanted = (node().toStage().invert(event.position).x - track.min.x) / track.size().x;
    const auto distance = [wanted](float stop) { return std::abs(stop - wanted); };
    // With stops 0, 0.5 and 1, a finger at 0.6 gives 0.5.
    setValue(stops_.empty() ? wanted : std::ranges::min(stops_, {}, distance));
}

}  // namespace quillon
