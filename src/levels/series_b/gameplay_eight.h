#pragma once

#include <string>

#include "levels/props/spray_press.h"
#include "levels/series_b/second_series_controller.h"

namespace quillon {

/// Levels 146 to 165 of the second series.
class Gameplayeight : public SecondSeriesController, public SprayFlags {
public:
    Gameplayeight();

private:
    bool buildLevel() override;
    /// A can that moves up and down until `SprayPress` sets the flag.
    void sprayCan(bool& pressed, std::string rightHandler);

    void level146();
    void level147();
    void level148();
    void level149();
    void level150();
    void level151();
    void level152();
    void level153();
    void level154();
    void level155();
    void level156();
    void level157();
    void level158();
    void level159();
    void level160();
    void level161();
    void level162();
    void level163();
    void level164();
    void level165();
};

}  // namespace quillon
