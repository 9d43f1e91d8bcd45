#pragma once

#include "engine/scene/node.h"
#include "engine/widgets/widget.h"

namespace quillon {

/// A switch that shows `whenOn` or `whenOff`. A click flips it and fires its object's `toggle` event.
class Toggle : public Widget {
public:
    bool isOn() const { return on_; }
    /// Fires nothing.
    void setOn(bool on) {
        on_ = on;
        whenOn_->setActive(on);
        whenOff_->setActive(!on);
    }

    void wire() override {
        whenOn_ = fields().object("whenOn");
        whenOff_ = fields().object("whenOff");
        setOn(fields().flag("on", false));
        node().touchable = true;
    }
    bool listensTo(Event event) const override { return event == Event::Click; }
    void onPointer(const PointerEvent& /*event*/) override {
        setOn(!on_);
        node().fire(Event::Toggle);
    }

private:
    bool on_ = false;
    Ref<Node> whenOn_;
    Ref<Node> whenOff_;
};

}  // namespace quillon
