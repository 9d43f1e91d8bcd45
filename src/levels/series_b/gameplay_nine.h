/*
 * Declares a level controller that is built from outside but otherwise private: the buildLevel
 * override picks one of the level methods by number, and each method takes no arguments and wires
 * up a single level.
 */
#pragma once

#include "levels/series_b/second_series_controller.h"

namespace quillon {

/// Levels 166 to 189 of the second series.
class Gameplaynine : public SecondSeriesController {
public:
    Gameplaynine();

private:
    bool buildLevel() override;

    void level166();
    void level167();
    void level168();
    void level169();
    void level170();
    void level171();
    void level172();
    void level173();
    void level174();
    void level175();
    void level176();
    void level177();
    void level178();
    void level179();
    void level180();
    void level181();
    void level182();
    void level183();
    void level184();
    void level185();
    void level186();
    void level187();
    void level188();
    void level189();
};

}  // namespace quillon
