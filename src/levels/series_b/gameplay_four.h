/*
 * Declares a level controller whose constructor is its only public member; buildLevel, an override
 * kept private, maps level numbers to the methods below, and number 79 is left to GameplayFive.
 */
#pragma once

#include "levels/series_b/second_series_controller.h"

namespace quillon {

/// Levels 58, 67 to 78 and 80 to 86 of the second series.
class GameplayFour : public SecondSeriesController {
public:
    GameplayFour();

private:
    bool buildLevel() override;

    void level58();
    void level67();
    void level68();
    void level69();
    void level70();
    void level71();
    void level72();
    void level73();
    void level74();
    void level75();
    void level76();
    void level77();
    void level78();
    void level80();
    void level81();
    void level82();
    void level83();
    void level84();
    void level85();
    void level86();
};

}  // namespace quillon
