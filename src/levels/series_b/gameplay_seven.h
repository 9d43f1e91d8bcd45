/*
 * Nothing but the constructor is public, so outside code cannot call a level's method directly.
 * The base class comes in through the buildLevel override, and the methods take no arguments and
 * return nothing.
 */
#pragma once

#include "levels/series_b/second_series_controller.h"

namespace quillon {

/// Levels 119 and 127 to 145 of the second series.
class Gameplayseven : public SecondSeriesController {
public:
    Gameplayseven();

private:
    bool buildLevel() override;

    void level119();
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
};

}  // namespace quillon
