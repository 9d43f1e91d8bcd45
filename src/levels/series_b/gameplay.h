/*
 * Declares a level controller whose private buildLevel override selects among the level methods,
 * each of which takes no arguments and sets up one numbered level.
 */
#pragma once

#include "levels/series_b/second_series_controller.h"

namespace quillon {

/// Levels 1 to 21, 25 and 27 to 30 of the second series.
class Gameplay : public SecondSeriesController {
public:
    Gameplay();

    // Public, unlike buildLevel and the level methods, so code that holds a Gameplay can call it
    // directly.
    void CompleteLevelAns() override;

private:
    bool buildLevel() override;

    void level1();
    void level2();
    void level3();
    void level4();
    void level5();
    void level6();
    void level7();
    void level8();
    void level9();
    void level10();
    void level11();
    void level12();
    void level13();
    void level14();
    void level15();
    void level16();
    void level17();
    void level18();
    void level19();
    void level20();
    void level21();
    void level25();
    void level27();
    void level28();
    void level29();
    void level30();
};

}  // namespace quillon
