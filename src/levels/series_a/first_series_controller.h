#pragma once

#include "levels/family/level_controller.h"

namespace quillon {

/// The first series goes in blocks of five: a bonus offer after the third level, a badge after the fifth.
class FirstSeriesController : public LevelController {
protected:
    using LevelController::LevelController;
    void leave() override;
};

}  // namespace quillon
