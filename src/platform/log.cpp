#include "platform/log.h"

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

}  // namespace quillon::log
