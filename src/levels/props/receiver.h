#pragma once

#include <string>

#include "levels/props/prop.h"

namespace quillon {

/// A child of the level's root that waits for one piece, `takes`. When that touches it, the piece goes and
/// the controller's handler `calls` runs.
class Receiver : public Prop {
public:
    void wire() override {
        piece_ = fields().object("takes");
        handler_ = fields().text("calls");
    }

    void onContact(Node& other) override {
        if (&other != piece_.get()) return;
        other.hide();
        level().call(handler_);
    }

private:
    Ref<Node> piece_;
    std::string handler_;
};

}  // namespace quillon
