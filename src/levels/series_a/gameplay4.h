/*
 * Declares a controller that is given no arguments: its settings are fixed in the constructor, and
 * each level has one private set-up function.
 */
#pragma once

#include "levels/series_a/first_series_controller.h"

namespace quillon {

/// Levels 76 to 100 of the first series.
class Gameplay4 : public FirstSeriesController {
public:
    Gameplay4();

private:
    // Private, yet still reached through the base class, because access is checked on the type
    // used for the call.
    bool buildLevel() override;

    void level76();
    void level77();
    void level78();
    void level79();
    void level80();
    void level81();
    void level82();
    void level83();
    void level84();
    void level85();
    void level86();
    void level87();
    void level88();
    void level89();
    void level90();
    void level91();
    void level92();
    void level93();
    void level94();
    void level95();
    void level96();
    void level97();
    void level98();
    void level99();
    void level100();
};

}  // namespace quillon
