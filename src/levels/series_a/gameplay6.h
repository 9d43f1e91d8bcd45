/*
 * Declares a level controller with a second base, WindowCatch, beside the usual one. The level
 * functions are private and are run through buildLevel.
 */
#pragma once

#include "levels/props/ui_window.h"
#include "levels/series_a/first_series_controller.h"

namespace quillon {

/// Levels 126 to 150 of the first series.
class Gameplay6 : public FirstSeriesController, public WindowCatch {
public:
    Gameplay6();

private:
    // Returns a bool to the base class, so a replacement has to report its result as well as set
    // up the level.
    bool buildLevel() override;

    void level126();
    void level127();
    void level128();
    void level129();
    void level130();
    void level131();
    void level132();
    void level133();
    void level134();
    void level135();
    void level136();
    void level137();
    void level138();
    void level139();
    void level140();
    void level141();
    void level142();
    void level143();
    void level144();
    void level145();
    void level146();
    void level147();
    void level148();
    void level149();
    void level150();
};

}  // namespace quillon
