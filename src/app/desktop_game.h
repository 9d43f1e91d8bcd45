/*
 * Joins the game to the desktop's window, sound and clock, and offers the callbacks through which
 * the desktop host runs it.
 */
#pragma once

#include <utility>

#include "app/game.h"
#include "platform/desktop/desktop_host.h"
#include "platform/sdl/sdl_media.h"
#include "platform/system_clock.h"

namespace quillon {

/// The game in a window. Making one opens the window.
struct DesktopGame {
    DesktopGame(Resources mounted, GameSetup setup)
        : resources(std::move(mounted)),
          game({desktop.device(), desktop.audio(), media, clock, desktop.java(), desktop.microphone(),
                resources, journal},
               std::move(setup)) {}

    // The callbacks hold this object's address, so it must stay in place while they are in use.
    DesktopHost::Client client() {
        return {.step = [this] { game.step(); },
                .paint = [this](DrawList& list) { game.engine().paint(list); },
                .upcoming = [this]() -> const DrawList& { return game.engine().upcoming(); }};
    }

    // The order matters: media and desktop are made from members above them, and game, which uses
    // the others, is made last and destroyed first.
    Resources resources;
    SdlMedia media{resources};
    SystemClock clock;
    Journal journal;
    DesktopHost desktop{media, resources};
    Game game;
};

}  // namespace quillon
