#pragma once

#include <vector>

#include "engine/scene/node.h"
#include "engine/widgets/widget.h"

namespace quillon {

/// A value from 0 at its object's left edge to 1 at its right, shown by `handle`. With `stops`, a finger
/// always leaves it on the nearest of them.
class Slider : public Widget {
public:
    float value() const { return value_; }
    void setValue(float value);

    void wire() override;
    bool listensTo(Event event) const override { return event == Event::Down || event == Event::Drag; }
    void onPointer(const PointerEvent& event) override;

private:
    float value_ = 0;
    Ref<Node> handle_;
    std::vector<float> stops_;
};

}  // namespace quillon
