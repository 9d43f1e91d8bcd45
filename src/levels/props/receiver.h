#pragma once

#include <string>

#include "levels/family/level_controller.h"

namespace quillon {

/// A child of the level's root that waits for one piece, `takes`. When that touches it, the piece goes and
/// the controller's handler `calls` runs.
class Receiver : public Component {
public:
    void wire() override {
        piece_ = fields().object("takes");
        handler_ = fields().text("calls");
    }

    void onContact(Node& other) override {
        if (&other != piece_.get()) return;
        other.hide();
        node().parent()->get<LevelController>().call(handler_);
    }

private:
    Ref<Node> piece_;
    std::string handler_;
};

}  // namespace quillon
