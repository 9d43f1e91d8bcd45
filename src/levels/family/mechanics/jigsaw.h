#pragma once

#include <map>
#include <string>
#include <string_view>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// Pieces that each snap onto their own target and stay there. It is done once every target has a piece.
class Jigsaw : public Mechanic {
public:
    Jigsaw(LevelController& level, DragRule rule, Reaction done);

    /// Adds a piece by the handler of its drag event and two template fields. Pieces may share a target.
    Jigsaw& piece(std::string handlerName, std::string_view pieceField, std::string_view targetField);

private:
    DragRule rule_;
    Reaction done_;
    std::map<int, bool> filled_;  ///< By the target's id.
};

}  // namespace quillon
