/*
 * Kills the running game at random points and checks that the save opens and holds the levels
 * whose answer card had been shown. Twelve rounds share one data folder, and each later round goes
 * on from the level that the one before it saved, so damage would carry over.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "platform/random.h"
#include "platform/sqlite_save.h"
#include "shell/progress.h"
#include "support/process.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

// Counts the lines that get an answer; blank lines and remarks get none.
int commandsIn(const std::string& script) {
    std::istringstream lines(script);
    int count = 0;
    for (std::string line; std::getline(lines, line);) count += line.empty() || line.starts_with('#') ? 0 : 1;
    return count;
}

TEST(KilledGame, ItsSaveOpensAndHoldsEveryAnswerThatWasShown) {
    constexpr int kKills = 12;
    constexpr int kLevelsAhead = 6;
    const TemporaryFolder data;
    Random random(7);
    int level = kFirstLevel;

    for (int kill = 0; kill < kKills; ++kill) {
        std::string script;
        std::vector<int> shownAfter;  // For each level, the commands that are done once its card is up.
        for (int ahead = 0; ahead < kLevelsAhead; ++ahead) {
            script += "level " + std::to_string(level + ahead) + "\n" + walkthrough("a", level + ahead);
            script += "await answer-card\n";
            shownAfter.push_back(commandsIn(script));
        }
        Process game({builtProgram("quillon"), "--headless", "--data-dir", data.path()});
        // The long wait keeps it busy, so that it is never killed at rest.
        game.send(script + "wait 100000\n");
        game.awaitLines(random.between(1, shownAfter.back()));
        game.kill();

        const auto done = std::ranges::count(game.output(), '\n');
        // With cards due after 4, 9 and 15 commands and 10 answers received, two cards were shown,
        // so the stored level must be at least level + 2.
        const auto shown =
            std::ranges::count_if(shownAfter, [done](int commands) { return commands <= done; });
        OpenedSave save = openSave(data.path(), "a");
        ASSERT_EQ(save.notice, "");
        const Store store(std::move(save.file));
        // The game may have got further than its output shows, hence at least and not equal.
        ASSERT_GE(storedLevel(store), level + shown);
        ASSERT_EQ(store.getInt(key::kHints), 10);
        level = storedLevel(store);
    }
}

}  // namespace
}  // namespace quillon::test
