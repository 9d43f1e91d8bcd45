/*
 * The class adds no data members, so its levels differ only in what their methods set up. The
 * rules that apply to all of them are fixed once, in the constructor, and passed to the base
 * class.
 */
#pragma once

#include "levels/series_b/second_series_controller.h"

namespace quillon {

/// Levels 22 to 24, 26, 31 to 45 and 47 to 49 of the second series.
class Gameplaytwo : public SecondSeriesController {
public:
    Gameplaytwo();

private:
    bool buildLevel() override;

    void level22();
    void level23();
    void level24();
    void level26();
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
    void level47();
    void level48();
    void level49();
};

}  // namespace quillon
