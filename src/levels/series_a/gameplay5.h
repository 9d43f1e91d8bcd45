/*
 * Declares a controller with one private set-up function per level, of which buildLevel runs the
 * one that fits the current number.
 */
#pragma once

#include "levels/series_a/first_series_controller.h"

namespace quillon {

/// Levels 101 to 125 of the first series.
class Gameplay5 : public FirstSeriesController {
public:
    Gameplay5();

private:
    // Overrides the base class's hook; keep the level functions below in step with the table in
    // its definition.
    bool buildLevel() override;

    void level101();
    void level102();
    void level103();
    void level104();
    void level105();
    void level106();
    void level107();
    void level108();
    void level109();
    void level110();
    void level111();
    void level112();
    void level113();
    void level114();
    void level115();
    void level116();
    void level117();
    void level118();
    void level119();
    void level120();
    void level121();
    void level122();
    void level123();
    void level124();
    void level125();
};

}  // namespace quillon
