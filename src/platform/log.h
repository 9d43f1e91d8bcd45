#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Lines for stderr. Debug lines show only when the log is verbose.
namespace quillon::log {

void setVerbose(bool verbose);
void debug(std::string_view line);
void error(std::string_view line);

/// A text from outside as one short line: runs of white space become one space, and any other byte that
/// does not print becomes '?'.
std::string printable(std::string_view text, std::size_t most = 160);

}  // namespace quillon::log
