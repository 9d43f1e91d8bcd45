/*
 * Sets up a game on a save in memory and a temporary data folder, and solves its levels from the
 * walkthroughs kept as text files.
 */
#include "support/test_game.h"

#include <sstream>

#include "app/options.h"
#include "platform/private_files.h"

namespace quillon::test {

std::string walkthrough(const std::string& series, int level, Decoys decoys) {
    // The folder of the series comes first, so a walkthrough there wins over a shared one.
    for (const std::string& folder : {series, std::string("both")}) {
        const auto file = projectFolder() / "tests/walkthroughs" / folder / (std::to_string(level) + ".txt");
        const auto script = readFile(file);
        if (!script) continue;
        if (decoys == Decoys::Try) return *script + "\n";
        std::string answer;
        std::istringstream lines(*script);
        for (std::string line; std::getline(lines, line);) {
            // Without decoys, only the lines that lead to the answer are left.
            if (!line.starts_with(kDecoyCommand)) answer += line + "\n";
        }
        return answer;
    }
    throw std::runtime_error("level " + series + std::to_string(level) + " has no walkthrough");
}

TestGame::TestGame(TestSetup setup)
    : series_(setup.series),
      game_(Resources::standard(setup.series), parseTime(setup.clock, kClockFormat).value(),
            {.save = {std::make_unique<MemorySave>(setup.disk)},
             .settings = std::move(setup.settings),
             .dataFolder = folder_.path(),
             .seed = setup.seed}) {}

void TestGame::solve(Decoys decoys) {
    play(walkthrough(series_, hud().currentLevel()->number(), decoys));
    // Returns with the card still open; the caller closes it to move on.
    play("await answer-card");
}

std::vector<std::string> TestGame::takeEvents(std::string_view kind) {
    std::vector<std::string> found;
    for (const Journal::Entry& entry : game_.journal.take()) {
        if (entry.kind == kind) found.push_back(entry.what);
    }
    return found;
}

}  // namespace quillon::test
