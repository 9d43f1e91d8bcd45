/*
 * The constructor takes a Java object besides the usual rules, because level60 needs one for its
 * charger check. The level methods stay private and are reached through buildLevel.
 */
#pragma once

#include "levels/series_b/second_series_controller.h"
#include "platform/java.h"

namespace quillon {

/// Levels 46, 50 to 57 and 59 to 66 of the second series.
class Gameplaythree : public SecondSeriesController {
public:
    explicit Gameplaythree(Java& java);

private:
    bool buildLevel() override;

    void level46();
    void level50();
    void level51();
    void level52();
    void level53();
    void level54();
    void level55();
    void level56();
    void level57();
    void level59();
    void level60();
    void level61();
    void level62();
    void level63();
    void level64();
    void level65();
    void level66();

    // Not owned: the object given to the constructor must outlive this controller.
    Java& java_;
};

}  // namespace quillon
