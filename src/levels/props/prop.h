#pragma once

#include "levels/family/level_controller.h"

namespace quillon {

/// A component on a level's root, or anywhere below it, that deals with the level's controller.
class Prop : public Component {
protected:
    LevelController& level() const {
        const Node* owner = &node();
        while (!owner->component<LevelController>() && owner->parent()) owner = owner->parent();
        return owner->get<LevelController>();
    }
};

}  // namespace quillon
