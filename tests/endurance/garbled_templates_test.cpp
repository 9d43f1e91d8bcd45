/*
 * Damages a copy of one level template 400 times and loads every result. A load must either
 * succeed or throw a TemplateError that names file and line, and in both cases the running level
 * must be left alone and still be solvable at the end.
 */
#include <gmock/gmock.h>

#include "platform/private_files.h"
#include "platform/random.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

TEST(GarbledTemplates, LoadOrAreRefusedByFileAndLineAndTheProgressStays) {
    constexpr int kTrials = 400;
    const std::string sound = readFile(projectFolder() / "assets/levels/a/4.xml").value();
    TestGame game;
    game.host().resources.mount("trial/", game.dataFolder().path());
    game.play("level 4");
    Random random(3);
    int refused = 0;

    for (int trial = 0; trial < kTrials; ++trial) {
        std::string garbled = sound;
        const auto at = static_cast<std::size_t>(random.between(0, static_cast<int>(sound.size()) - 1));
        // Every fourth trial cuts the text short, 100 in all; the other 300 overwrite one byte.
        if (trial % 4 == 0) {
            garbled.resize(at);
        } else {
            garbled[at] = static_cast<char>(random.between(0, 255));
        }
        const std::string name = "garbled" + std::to_string(trial);
        game.dataFolder().write(name + ".xml", garbled);
        try {
            game.engine().instantiate("trial/" + name, *game.hud().LevelParentRef, "4").destroy();
        } catch (const TemplateError& error) {
            EXPECT_THAT(error.what(), testing::ContainsRegex(name + "\\.xml:[0-9]+"));
            ++refused;
        }
        game.play("frames 1");
        // The one child is the level opened above, so neither a destroyed trial nor a refused one
        // may leave a node behind.
        ASSERT_EQ(game.hud().LevelParentRef->childCount(), 1);
    }
    EXPECT_GT(refused, kTrials / 2);
    game.solve();
    game.play("expect UnLockLevelNo 5");
}

}  // namespace
}  // namespace quillon::test
