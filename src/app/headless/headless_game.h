/*
 * Joins the game to simulated devices and a simulated clock, so that a caller decides when it
 * moves.
 */
#pragma once

#include <utility>

#include "app/game.h"
#include "platform/headless/journal_audio.h"
#include "platform/headless/silent_microphone.h"
#include "platform/headless/simulated_clock.h"
#include "platform/headless/simulated_device.h"
#include "platform/headless/simulated_java.h"
#include "platform/sdl/sdl_media.h"

namespace quillon {

/// The game on a simulated phone, where time moves only when told to.
struct HeadlessGame {
    HeadlessGame(Resources mounted, LocalTime start, GameSetup setup)
        : resources(std::move(mounted)),
          clock(start),
          game({device, audio, media, clock, java, microphone, resources, journal}, std::move(setup)) {
        journal.keep();
    }

    // The clock goes first, so that the game's step already finds the new time. A count of zero or
    // less does nothing.
    void step(int count = 1) {
        for (; count > 0; --count) {
            clock.step();
            game.step();
        }
    }
    Engine& engine() { return game.engine(); }
    Store& store() { return game.store(); }

    // The order matters: media, device and audio are made from members above them, and game, which
    // is given the others, is made last and destroyed first.
    Resources resources;
    Journal journal;
    SdlMedia media{resources};
    SimulatedDevice device{journal};
    JournalAudio audio{journal};
    SimulatedClock clock;
    SimulatedJava java;
    SilentMicrophone microphone;
    Game game;
};

}  // namespace quillon
