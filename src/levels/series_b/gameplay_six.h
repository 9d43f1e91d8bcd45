/*
 * The class has two bases, the series controller and WindowCatch, and declares no data of its own.
 * Whatever a level must remember is therefore inherited, or held by the handlers and mechanics
 * that its method sets up.
 */
#pragma once

#include "levels/props/ui_window.h"
#include "levels/series_b/second_series_controller.h"

namespace quillon {

/// Levels 98 to 101, 110 to 111, 113 to 118 and 120 to 126 of the second series.
class GameplaySix : public SecondSeriesController, public WindowCatch {
public:
    GameplaySix();

private:
    bool buildLevel() override;

    void level98();
    void level99();
    void level100();
    void level101();
    void level110();
    void level111();
    void level113();
    void level114();
    void level115();
    void level116();
    void level117();
    void level118();
    void level120();
    void level121();
    void level122();
    void level123();
    void level124();
    void level125();
    void level126();
};

}  // namespace quillon
