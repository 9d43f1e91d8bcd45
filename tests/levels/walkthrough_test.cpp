/*
 * Plays each level found in the assets from start to finish with its walkthrough, as one
 * parameterised test per series and number. It checks that a level does not answer by itself, that
 * its texts are readable, that the lives lost match the decoys tried, and that the next level is
 * unlocked. Levels need no registration: a new file in the right folder becomes a test.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "engine/parsing.h"
#include "engine/text_layout.h"
#include "shell/progress.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

struct LevelId {
    std::string series;
    int number;
};

std::vector<LevelId> allLevels() {
    std::vector<LevelId> levels;
    for (const std::string series : {"a", "b"}) {
        // Levels in the shared folder are listed once for each series, because both have to be
        // able to play them.
        for (const std::string& folder : {series, std::string("both")}) {
            // With an error code a missing folder gives an empty listing, where it would otherwise
            // throw while the tests are being registered.
            std::error_code absent;
            for (const auto& file :
                 std::filesystem::directory_iterator(projectFolder() / "assets/levels" / folder, absent)) {
                // Files whose name is not a number are passed over.
                if (const auto number = parseNumber<int>(file.path().stem().string()))
                    levels.push_back({series, *number});
            }
        }
    }
    return levels;
}

void expectReadable(Node& root, Media& media) {
    root.forEach([&](const Node& node) {
        if (!node.look.text || !node.visible()) return;
        // The size measured is the one after layout, so text that was shrunk to fit its box is
        // caught.
        const TextLayout layout = layOutText(node, media);
        EXPECT_GE(layout.size, 22) << node.text();
        if (node.name != "question" && node.name != "explanation") return;
        EXPECT_LE(layout.lines.size(), 2U) << node.text();
        EXPECT_GE(layout.size, node.name == "question" ? 40 : 26) << "too long: " << node.text();
    });
}

/// Whether the level on show has something to tap or drag that is meant to cost a life.
bool hasDecoy(Node& level) {
    bool found = false;
    level.forEach([&](const Node& node) {
        if (!node.visible()) return;
        // A decoy is either a FalsePiece component or a binding that calls LevelWrongAns; hidden
        // nodes do not count, as a player cannot reach them.
        for (const auto& component : node.components()) found |= component->className() == "FalsePiece";
        for (const Binding& binding : node.bindings) {
            found |= binding.action.kind == Action::Kind::Call && binding.action.name == "LevelWrongAns";
        }
    });
    return found;
}

int decoysTried(const std::string& script) {
    int tries = 0;
    std::istringstream lines(script);
    for (std::string line; std::getline(lines, line);) tries += line.starts_with(kDecoyCommand) ? 1 : 0;
    return tries;
}

class EveryLevel : public testing::TestWithParam<LevelId> {};

TEST_P(EveryLevel, WaitsForItsWalkthroughAndThenLetsThePlayerOn) {
    const auto& [series, number] = GetParam();
    TestGame game({.series = series});
    // A phone that is not charging: off a phone, the charger level would answer in its first step.
    game.play("charger off\nlevel " + std::to_string(number) + "\nwait 1");
    // The Ref does not keep the level alive, so it turns false once the level is gone, which the
    // last check relies on.
    const Ref<Node> level = game.hud().LevelParentRef->child(0);
    ASSERT_EQ(level->name, std::to_string(number));
    ASSERT_EQ(storedLevel(game.store()), number) << "it has answered itself";
    expectReadable(game.engine().stage(), game.host().media);
    // Counted from the text of the walkthrough, so the lives expected below follow from the script
    // itself.
    const int tries = decoysTried(walkthrough(series, number, Decoys::Try));
    EXPECT_TRUE(tries > 0 || !hasDecoy(*level)) << "the walkthrough tries none of its decoys";

    game.solve(Decoys::Try);
    game.play("wait 2");
    // After the last level the stored number goes back to the first.
    EXPECT_EQ(storedLevel(game.store()), number == kLastLevel ? kFirstLevel : number + 1);
    EXPECT_EQ(game.store().getInt(key::kLives), kFullLives - tries);
    EXPECT_NE(game.find("explanation").text(), "");
    expectReadable(game.engine().stage(), game.host().media);

    game.play("tap 640,360");
    EXPECT_FALSE(level) << "the tap after the answer did not leave the level";
}

INSTANTIATE_TEST_SUITE_P(Walkthroughs, EveryLevel, testing::ValuesIn(allLevels()), [](const auto& each) {
    // Gives names such as a59, which must be unique within the suite.
    return each.param.series + std::to_string(each.param.number);
});

}  // namespace
}  // namespace quillon::test
