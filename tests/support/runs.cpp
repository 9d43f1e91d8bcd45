/*
 * Plays many levels in a row by taps alone. `playThrough` solves a level and closes its answer,
 * then `goOn` presses whatever leads onward until the next level can be played or the credits
 * show.
 */
#include "support/runs.h"

#include <array>
#include <stdexcept>

#include "shell/progress.h"

namespace quillon::test {
namespace {

/// In order of preference.
constexpr std::array kWaysOn{"advert-close", "received-ok",       "bonus-watch",
                             "rate-later",   "complete-continue", "offer-decline"};
// Twenty seconds of game time, after which `goOn` gives up.
constexpr int kPatienceSteps = 20 * kStepsPerSecond;

bool playable(TestGame& game) {
    const Node* holder = game.engine().stage().find("level-holder");
    return holder && game.hud().currentLevel() && !game.hud().currentLevel()->answered() &&
           reachable(game, "pause");
}

}  // namespace

Node* reachable(TestGame& game, std::string_view name) {
    Node* node = Player(game.host()).see(name);
    // An object that is seen may still lie under another, so the pick at its centre must find this
    // very one.
    return node && node->interactable && pick(game.engine().stage(), node->centre()) == node ? node : nullptr;
}

void goOn(TestGame& game, Presses& presses) {
    constexpr int kStepsPerLook = 15;
    for (int steps = 0; steps < kPatienceSteps; steps += kStepsPerLook) {
        game.host().step(kStepsPerLook);
        if (playable(game) || game.sees("credits-home")) return;
        for (const char* name : kWaysOn) {
            const Node* button = reachable(game, name);
            if (!button) continue;
            Player(game.host()).tap(button->centre());
            ++presses[name];
            // One press for each look, since it may change the screen and leave the other buttons
            // out of date.
            break;
        }
    }
    throw std::runtime_error("no way on to level " + std::to_string(storedLevel(game.store())));
}

void playThrough(TestGame& game, int last, Presses& presses) {
    for (int level = game.hud().currentLevel()->number(); level <= last; ++level) {
        try {
            // Catches a level skipped or repeated before the wrong walkthrough is played.
            if (game.hud().currentLevel()->number() != level) throw std::runtime_error("another is on show");
            game.solve();
            game.play("expect LifeValue 5\ntap 640,360");
            goOn(game, presses);
        } catch (const std::exception& error) {
            throw std::runtime_error("level " + std::to_string(level) + ": " + error.what());
        }
    }
}

}  // namespace quillon::test
