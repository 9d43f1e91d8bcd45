/*
 * Declares the controller for the last, shorter block of the series, with one private set-up
 * function for each of its fifteen levels.
 */
#pragma once

#include "levels/series_a/first_series_controller.h"

namespace quillon {

/// Levels 151 to 165 of the first series.
class Gameplay7 : public FirstSeriesController {
public:
    Gameplay7();

private:
    bool buildLevel() override;

    void level151();
    void level152();
    void level153();
    void level154();
    void level155();
    void level156();
    void level157();
    void level158();
    void level159();
    void level160();
    void level161();
    void level162();
    void level163();
    void level164();
    void level165();
};

}  // namespace quillon
