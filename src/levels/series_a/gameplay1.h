/*
 * Declares a controller with one private method for each of its levels, from which buildLevel()
 * picks by number.
 */
#pragma once

#include <string>

#include "levels/props/line.h"
#include "levels/series_a/first_series_controller.h"

namespace quillon {

// A pointer member needs no more than this declaration; the full type is needed only where the
// pointer is used.
class LoosePieces;

/// Levels 1 to 25 of the first series.
class Gameplay1 : public FirstSeriesController, public LineKeeper {
public:
    Gameplay1();

    std::string lv14dragobjname() const override;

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
    void level22();
    void level23();
    void level24();
    void level25();

    // Set by level14() and null on the other levels. It only looks at the sticks that use() made.
    const LoosePieces* sticks_ = nullptr;
};

}  // namespace quillon
