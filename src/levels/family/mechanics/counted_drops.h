#pragma once

#include <string>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// Pieces that can each be moved once, to anywhere.
class CountedDrops : public Mechanic {
public:
    using Mechanic::Mechanic;

    /// Names the handlers of the pieces' drag and drop events.
    CountedDrops& movedBy(std::string drag, std::string drop) {
        level().on(std::move(drag), [this](Node& piece) { moveToPointer(level(), piece); });
        level().on(std::move(drop), [this](Node& piece) {
            piece.touchable = false;
            ++count_;
        });
        return *this;
    }

    int count() const { return count_; }

private:
    int count_ = 0;
};

}  // namespace quillon
