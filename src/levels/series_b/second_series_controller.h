#pragma once

#include "levels/family/level_controller.h"

namespace quillon {

/// What differs between the classes of the second series.
struct SecondSeriesRules {
    OfferLevels offers{};
    bool readsLivesFromHud = false;
    bool outOfLivesStopsCountdown = false;
};

/// The second series has no bonus offers. Its badges come at uneven levels, each with a request to rate.
class SecondSeriesController : public LevelController {
public:
    void wire() override;

protected:
    explicit SecondSeriesController(const SecondSeriesRules& rules)
        : LevelController(rules.offers), rules_(rules) {}

    void leave() override;
    int livesBeforeMistake() const override;
    void onOutOfLives() override;

private:
    void askForRating();

    SecondSeriesRules rules_;
};

}  // namespace quillon
