/*
 * Ties a block of first-series levels to a platform bridge: the controller is built around a Java
 * object and holds on to it for the functions that set up its levels.
 */
#pragma once

#include "levels/series_a/first_series_controller.h"
#include "platform/java.h"

namespace quillon {

/// Levels 51 to 75 of the first series.
class Gameplay3 : public FirstSeriesController {
public:
    explicit Gameplay3(Java& java);

private:
    bool buildLevel() override;

    void level51();
    void level52();
    void level53();
    void level54();
    void level55();
    void level56();
    void level57();
    void level58();
    void level59();
    void level60();
    void level61();
    void level62();
    void level63();
    void level64();
    void level65();
    void level66();
    void level67();
    void level68();
    void level69();
    void level70();
    void level71();
    void level72();
    void level73();
    void level74();
    void level75();

    // A reference cannot be rebound after construction, so the Java object passed in has to
    // outlive this controller.
    Java& java_;
};

}  // namespace quillon
