#include "support/test_game.h"

#include <fstream>
#include <sstream>

#include "app/options.h"

namespace quillon::test {

TestGame::TestGame(TestSetup setup)
    : series_(setup.series),
      game_(Resources::standard(setup.series), parseTime(setup.clock, kClockFormat).value(),
            {.save = {std::make_unique<MemorySave>(setup.disk)},
             .settings = std::move(setup.settings),
             .dataFolder = folder_.path(),
             .seed = setup.seed}) {}

void TestGame::solve() {
    const std::string name = std::to_string(hud().currentLevel()->number()) + ".txt";
    const auto folder = projectFolder() / "tests/walkthroughs";
    std::ifstream file(folder / series_ / name);
    if (!file) file.open(folder / "both" / name);
    if (!file) throw std::runtime_error("no walkthrough " + name);

    std::ostringstream script;
    script << file.rdbuf();
    play(script.str());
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
