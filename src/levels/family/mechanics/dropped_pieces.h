#pragma once

#include <string>
#include <utility>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// Pieces that share one drag handler. The one in the hand is judged when the primary pointer lifts.
class DroppedPieces : public Mechanic {
public:
    using Mechanic::Mechanic;

    /// Names the handler of the pieces' drag events.
    void draggedBy(std::string handlerName) {
        level().on(std::move(handlerName), [this](Node& piece) {
            dragged_ = piece;
            moveToPointer(level(), piece);
        });
    }

    void update() override {
        if (dragged_ && level().touches().released()) dropped(*std::exchange(dragged_, {}));
    }

protected:
    bool dragging() const { return static_cast<bool>(dragged_); }
    virtual void dropped(Node& piece) = 0;

private:
    Ref<Node> dragged_;
};

}  // namespace quillon
