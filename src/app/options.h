#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <variant>

#include "platform/clock.h"

namespace quillon {

inline constexpr const char* kClockFormat = "%Y-%m-%dT%H:%M:%S";
inline constexpr int kBadOptionStatus = 2;

struct Options {
    std::string series = "a";
    std::filesystem::path dataFolder;
    std::filesystem::path settingsFile;
    std::optional<int> quitAfterSteps;
    bool verbose = false;

    bool headless = false;
    std::filesystem::path script;
    std::optional<LocalTime> clock;
    std::optional<std::uint64_t> seed;
};

/// The options; or an exit status, once the help, the version or what is wrong has been printed.
std::variant<Options, int> parseOptions(int argc, const char* const* argv);

}  // namespace quillon
