/*
 * Declares a level controller that offers only its constructor publicly, while the private
 * buildLevel override leads to the level methods. Their numbers have gaps: 98 to 101, 110 and 111,
 * for instance, have no method here.
 */
#pragma once

#include "levels/series_b/second_series_controller.h"

namespace quillon {

/// Levels 79, 87 to 97, 102 to 109 and 112 of the second series.
class GameplayFive : public SecondSeriesController {
public:
    GameplayFive();

private:
    bool buildLevel() override;

    void level79();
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
    void level102();
    void level103();
    void level104();
    void level105();
    void level106();
    void level107();
    void level108();
    void level109();
    void level112();
};

}  // namespace quillon
