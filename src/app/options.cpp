/*
 * Turns the command line into Options or into an exit status. CLI11 writes most values straight
 * into the fields while parsing; the clock is converted from text afterwards, and an empty data
 * folder is replaced by the default at the end.
 */
#include "app/options.h"

#include <limits>

#include <CLI/CLI.hpp>

#include "platform/log.h"
#include "platform/sqlite_save.h"

namespace quillon {

std::variant<Options, int> parseOptions(int argc, const char* const* argv) {
    Options options;
    // Held as text, because it is converted with kClockFormat after parsing.
    std::string clock;
    CLI::App app("Quillon: 165 questions. Trust none of them.", "quillon");
    app.set_version_flag("--version", "quillon " QUILLON_VERSION);
    app.add_option("--series", options.series, "The level set")->check(CLI::IsMember({"a", "b"}));
    app.add_option("--data-dir", options.dataFolder, "Where saves are kept");
    app.add_option("--settings", options.settingsFile, "A JSON file that overrides settings")
        ->check(CLI::ExistingFile);
    app.add_option("--quit-after", options.quitAfterSteps, "Close the window after this many steps")
        ->check(CLI::Range(0, std::numeric_limits<int>::max()));
    app.add_flag("--verbose", options.verbose, "Write the debug log to stderr");
    // The pointer is kept so that --script and --clock can be refused without --headless.
    auto* headless = app.add_flag("--headless", options.headless, "No window: obey commands, answer in JSON");
    app.add_option("--script", options.script, "Read the commands from a file")
        ->check(CLI::ExistingFile)
        ->needs(headless);
    app.add_option("--clock", clock, "The local time at the start, as 2026-03-04T10:00:00")->needs(headless);
    app.add_option("--seed", options.seed, "The seed of the random numbers");

    try {
        app.parse(argc, argv);
        // Without the option, options.clock stays empty and the caller chooses the time. Text that
        // does not convert is thrown as a CLI11 error, to end in the same handler as other bad
        // options.
        if (app.count("--clock") > 0) {
            options.clock = parseTime(clock, kClockFormat);
            if (!options.clock)
                throw CLI::ValidationError("--clock", "'" + clock + "' is not a date and time");
        }
    } catch (const CLI::Success& request) {
        // Help and version requests arrive as exceptions too. Success derives from ParseError, so
        // it has to be caught first.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        log::error(error.what());
        return kBadOptionStatus;
    }
    if (options.dataFolder.empty()) options.dataFolder = defaultDataFolder();
    return options;
}

}  // namespace quillon
