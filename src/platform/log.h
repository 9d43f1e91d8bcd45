#pragma once

#include <string_view>

/// Lines for stderr. Debug lines show only when the log is verbose.
namespace quillon::log {

void setVerbose(bool verbose);
void debug(std::string_view line);
void error(std::string_view line);

}  // namespace quillon::log
