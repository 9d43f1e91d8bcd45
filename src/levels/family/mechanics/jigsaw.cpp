/*
 * Gives each piece its own DragAndSnap and calls done_ when a placement leaves no target open.
 */
#include "levels/family/mechanics/jigsaw.h"

#include <algorithm>
#include <utility>

namespace quillon {

Jigsaw::Jigsaw(LevelController& level, DragRule rule, Reaction done)
    : Mechanic(level), rule_(std::move(rule)), done_(std::move(done)) {
    rule_.snaps = true;
}

Jigsaw& Jigsaw::piece(std::string handlerName, std::string_view pieceField, std::string_view targetField) {
    Node& target = level().object(targetField);
    // Creates the entry as false, so the target counts as open from now on. Map entries stay put
    // as others are added, which keeps the captured reference valid.
    bool& filled = filled_[target.id()];
    const auto placed = [this, &filled] {
        filled = true;
        if (std::ranges::all_of(filled_, [](const auto& each) { return each.second; })) done_();
    };
    level()
        .use<DragAndSnap>(level().object(pieceField), target, rule_, placed)
        .draggedBy(std::move(handlerName));
    return *this;
}

}  // namespace quillon
