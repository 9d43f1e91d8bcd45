/*
 * Plays each attempt on a new game and compares the lives lost and the progress made with what it
 * promises.
 */
#include "support/attempts.h"

#include <gtest/gtest.h>

#include "engine/parsing.h"
#include "shell/progress.h"
#include "support/test_game.h"

namespace quillon::test {

void expectAttempts(std::initializer_list<Attempt> attempts) {
    for (const Attempt& attempt : attempts) {
        SCOPED_TRACE("level " + attempt.series + std::to_string(attempt.level) + ": " + attempt.script);
        TestGame game({.series = attempt.series});
        game.play("level " + std::to_string(attempt.level));
        // The added wait lets a delayed result arrive before it is judged.
        EXPECT_NO_THROW(game.play(replaced(attempt.script, ";", "\n") + "\nwait 2"));
        EXPECT_EQ(kFullLives - game.store().getInt(key::kLives), attempt.livesLost);
        // An answer shows in the stored level, which then moves on.
        EXPECT_EQ(storedLevel(game.store()) != attempt.level, attempt.outcome == kAnswered);
    }
}

}  // namespace quillon::test
