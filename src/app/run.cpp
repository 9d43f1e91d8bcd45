/*
 * Starts the game in a window or headless and turns the way it ends into an exit status. Logging
 * and the settings file are dealt with first, so that a bad file stops the program before a game
 * is built. Both modes then open the save through the same setup and differ in seed, clock and
 * source of input.
 */
#include "app/run.h"

#include <fstream>
#include <iostream>
#include <random>

#include "app/desktop_game.h"
#include "app/headless/interpreter.h"
#include "platform/log.h"
#include "platform/system_clock.h"

namespace quillon {

namespace {

GameSetup setUp(const Options& options, Settings settings, std::uint64_t seed) {
    return {openSave(options.dataFolder, options.series), std::move(settings), options.dataFolder, seed};
}

int runInWindow(const Options& options, Settings settings) {
    // Without a given seed, each game in a window draws a new one; a headless game falls back to
    // 0, so that its random numbers repeat.
    GameSetup setup = setUp(options, std::move(settings), options.seed.value_or(std::random_device()()));
    DesktopGame window(Resources::standard(options.series), std::move(setup));
    window.desktop.run(window.client(), options.quitAfterSteps);
    return EXIT_SUCCESS;
}

int runHeadless(const Options& options, Settings settings) {
    std::ifstream script;
    // Without a script the stream stays unopened, and is_open() below then selects standard input.
    if (!options.script.empty()) {
        script.open(options.script);
        if (!script) throw std::runtime_error("cannot read " + options.script.string());
    }
    HeadlessGame game(Resources::standard(options.series), options.clock.value_or(SystemClock().now()),
                      setUp(options, std::move(settings), options.seed.value_or(0)));
    return Interpreter(game).serve(script.is_open() ? script : std::cin, std::cout) ? EXIT_SUCCESS
                                                                                    : EXIT_FAILURE;
}

}  // namespace

int run(const Options& options) {
    log::setVerbose(options.verbose);
    Settings settings;
    // Covers only the settings file. Exceptions from either mode go on to the caller.
    try {
        if (!options.settingsFile.empty()) settings.overrideFrom(options.settingsFile);
    } catch (const std::exception& error) {
        log::error(error.what());
        return kBadOptionStatus;
    }
    return options.headless ? runHeadless(options, std::move(settings))
                            : runInWindow(options, std::move(settings));
}

}  // namespace quillon
