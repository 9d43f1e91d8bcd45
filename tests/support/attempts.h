#pragma once

#include <initializer_list>
#include <string>

namespace quillon::test {

enum Outcome { kStillOpen, kAnswered };

/// One try at a level, from its start, and what must come of it within two seconds.
struct Attempt {
    std::string series;
    int level;
    std::string script;  ///< Commands, with semicolons between.
    int livesLost;
    Outcome outcome = kStillOpen;
};

/// Plays each on a game of its own.
void expectAttempts(std::initializer_list<Attempt> attempts);

}  // namespace quillon::test
