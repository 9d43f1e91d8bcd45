#pragma once

#include <algorithm>
#include <optional>
#include <string>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// Pieces that a prop takes away when they touch the right thing. One that is still there to be dropped
/// is a wrong answer, and stays where it is.
class LoosePieces : public Mechanic {
public:
    LoosePieces(LevelController& level, std::string dragHandler, std::string dropHandler) : Mechanic(level) {
        level.on(std::move(dragHandler), [this, &level](Node& piece) {
            lastDragged_ = piece.name;
            moveToPointer(level, piece);
            draggedTo_ = piece.position();
        });
        level.on(std::move(dropHandler), [this, &level](Node& piece) {
            const Vec2 place = piece.position();
            if (place == draggedTo_) level.LevelWrongAns();
            // Behind the HUD's bar no finger could fetch it back.
            constexpr float kHighestY = 620;
            piece.setPosition({place.x, std::min(place.y, kHighestY)});
        });
    }

    /// The piece's name.
    const std::string& lastDragged() const { return lastDragged_; }

private:
    std::string lastDragged_;
    std::optional<Vec2> draggedTo_;
};

}  // namespace quillon
