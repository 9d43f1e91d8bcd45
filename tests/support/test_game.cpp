#include "support/test_game.h"

#include "app/options.h"
#include "platform/private_files.h"

namespace quillon::test {

std::string walkthrough(const std::string& series, int level) {
    for (const std::string& folder : {series, std::string("both")}) {
        const auto file = projectFolder() / "tests/walkthroughs" / folder / (std::to_string(level) + ".txt");
        if (const auto script = readFile(file)) return *script + "\n";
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

void TestGame::solve() {
    play(walkthrough(series_, hud().currentLevel()->number()));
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
