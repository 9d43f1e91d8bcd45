/*
 * Sends lines to stderr through one spdlog logger, built on first use and shared by every call,
 * and makes foreign text fit to print there.
 */
#include "platform/log.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace quillon::log {
namespace {

spdlog::logger& logger() {
    static spdlog::logger instance = [] {
        spdlog::logger made("quillon", std::make_shared<spdlog::sinks::stderr_sink_mt>());
        made.set_pattern("%n: %v");
        return made;
    }();
    return instance;
}

}  // namespace

void setVerbose(bool verbose) {
    logger().set_level(verbose ? spdlog::level::debug : spdlog::level::err);
}

void debug(std::string_view line) {
    logger().log(spdlog::level::debug, spdlog::string_view_t(line));
}

void error(std::string_view line) {
    logger().log(spdlog::level::err, spdlog::string_view_t(line));
}

std::string printable(std::string_view text, std::size_t most) {
    constexpr std::string_view kCut = "...";
    std::string line;
    for (const char byte : text) {
        // One character over the limit is enough to show that the text must be cut.
        if (line.size() > most) break;
        // The cast matters: a negative char is undefined behaviour for isspace and isprint.
        if (std::isspace(static_cast<unsigned char>(byte))) {
            if (!line.empty() && !line.ends_with(' ')) line += ' ';
        } else {
            line += std::isprint(static_cast<unsigned char>(byte)) ? byte : '?';
        }
    }
    // With a limit of 10, eleven characters become the first seven and "..."; min keeps the
    // subtraction from wrapping below zero.
    if (line.size() > most) return line.substr(0, most - std::min(most, kCut.size())) + std::string(kCut);
    if (line.ends_with(' ')) line.pop_back();
    return line;
}

}  // namespace quillon::log
