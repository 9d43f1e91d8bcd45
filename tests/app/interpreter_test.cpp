/*
 * Feeds text commands to the interpreter inside the test process and checks its JSON answers.
 * serve() runs the lines against a TestGame's host and parses one answer per output line, so tests
 * can compare whole states as JSON values. The cases cover refused commands, the contents of a
 * state and the centre it reports for an object.
 */
#include <gtest/gtest.h>

#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/parsing.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

using nlohmann::json;

struct Served {
    bool allWell;
    std::vector<json> answers;
};

Served serve(TestGame& game, const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out;
    Served served{Interpreter(game.host()).serve(in, out), {}};
    // The final newline is trimmed first; otherwise the split could leave an empty last piece,
    // which json::parse rejects.
    for (const std::string& line : split(trimmed(out.str()), '\n'))
        served.answers.push_back(json::parse(line));
    return served;
}

TEST(Interpreter, ABadCommandFailsAndChangesNothing) {
    for (const char* bad :
         {"dance", "frames", "frames -1", "frames 2 3", "wait nan", "down 10 1 1", "up 0", "move 3 1 1",
          "orientation 7", "set LifeValue int 1.5", "set LifeValue bool 1", "scene Attic",
          "clock 2026-02-30T00:00:00", "charger maybe", "shot /proc/none/a.png", "tap \xff"}) {
        // A fresh game for each command keeps one case from affecting the next.
        TestGame game;
        game.play("frames 1");
        // The blank line and the remark get no answer, which leaves three: state, the bad command,
        // state.
        const auto [allWell, answers] = serve(game, "state\n\n# a remark\n" + std::string(bad) + "\nstate\n");
        EXPECT_FALSE(allWell) << bad;
        ASSERT_EQ(answers.size(), 3U) << bad;
        EXPECT_TRUE(answers[1]["ok"] == false && answers[1]["error"].is_string()) << bad;
        EXPECT_EQ(answers[0], answers[2]) << bad;
    }
}

TEST(Interpreter, StateDescribesObjectsBindingsAndEventsOnce) {
    TestGame game;
    game.play("level 4\ntap answer");
    // Events are handed over once: the first state reports the sound of the lost life, and the
    // second has none left.
    const auto answers = serve(game, "state\nstate\npick 666 92").answers;
    const json& objects = answers[0]["objects"];
    const auto named = [&](const char* name) {
        return *std::find_if(objects.begin(), objects.end(),
                             [&](const json& each) { return each["name"] == name; });
    };

    EXPECT_EQ(answers[0]["store"]["LifeValue"], 4);
    EXPECT_EQ(answers[0]["events"].back(), json({{"kind", "sound"}, {"what", "Sound/Loose Life"}}));
    EXPECT_TRUE(answers[1]["events"].empty());
    EXPECT_TRUE(named("Canvas")["parent"].is_null());
    EXPECT_EQ(named("4")["x"], 640);
    // A component's reference to a node is given as that node's id.
    EXPECT_EQ(named("4")["components"]["Gameplay1"]["Level4NumberText"], named("value")["id"]);
    EXPECT_EQ(named("plus")["on"][0], json({{"event", "click"}, {"call", "Level4PlusAlphabet"}}));
    EXPECT_EQ(named("tally")["active"], false);
    EXPECT_EQ(answers[2]["id"], named("plus")["id"]);
}

TEST(Interpreter, StateGivesTheCentreOfAnObjectWhosePivotLiesElsewhere) {
    TestGame game;
    game.play("level 121");
    // The empty command checks him as loaded, and the second pass checks him again after a pinch.
    for (const char* pinch : {"", "pinch bruno 300 200"}) {
        SCOPED_TRACE(pinch);
        game.play(pinch);
        const json objects = serve(game, "state").answers[0]["objects"];
        const json& bruno = *std::find_if(objects.begin(), objects.end(),
                                          [](const json& each) { return each["name"] == "bruno"; });
        // His pivot is at his feet, six hundredths of his height above the bottom of his box.
        EXPECT_FLOAT_EQ(bruno["cx"].get<float>(), bruno["x"].get<float>());
        // With a height of 100 the centre lies (0.5 - 0.06) * 100 = 44 above the pivot.
        EXPECT_NEAR(bruno["cy"].get<float>(),
                    bruno["y"].get<float>() + (0.5F - 0.06F) * bruno["h"].get<float>(), 0.01);
    }
}

}  // namespace
}  // namespace quillon::test
