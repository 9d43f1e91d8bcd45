/*
 * Declares a controller whose levels each have a private method, which does nothing until
 * buildLevel() has a row for it. There are no fields: what a level must remember while it is
 * played is held through keep() and use().
 */
#pragma once

#include "levels/series_a/first_series_controller.h"

namespace quillon {

/// Levels 26 to 50 of the first series.
class Gameplay2 : public FirstSeriesController {
public:
    Gameplay2();

private:
    bool buildLevel() override;

    void level26();
    void level27();
    void level28();
    void level29();
    void level30();
    void level31();
    void level32();
    void level33();
    void level34();
    void level35();
    void level36();
    void level37();
    void level38();
    void level39();
    void level40();
    void level41();
    void level42();
    void level43();
    void level44();
    void level45();
    void level46();
    void level47();
    void level48();
    void level49();
    void level50();
};

}  // namespace quillon
