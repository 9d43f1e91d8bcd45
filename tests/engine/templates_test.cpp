/*
 * Builds small XML templates in a running game and checks what they become: objects, indices,
 * places, animations and errors. The fixture writes a template into the game's data folder, mounts
 * that folder as trial/ and instantiates the template on the stage. Scripts then press and wait,
 * while the tests look at the nodes directly. The last two tests go on to object lifetime and to
 * the order of work within a step.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace quillon::test {
namespace {

using testing::HasSubstr;

class Templates : public testing::Test {
protected:
    Node& build(const std::string& xml) {
        // A new number for each build gives each template a path of its own, so one test can build
        // many without two sharing a name.
        const std::string name = "t" + std::to_string(++count_);
        game.dataFolder().write(name + ".xml", xml);
        return game.engine().instantiate("trial/" + name, game.engine().stage());
    }
    void SetUp() override {
        // The mount must come before the first build, because instantiate looks the template up
        // under trial/.
        game.host().resources.mount("trial/", game.dataFolder().path());
        game.play("frames 1");
    }

    TestGame game;

private:
    int count_ = 0;
};

TEST_F(Templates, AFaultIsRefusedWithItsLineAndNameAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> faults[] = {
        {R"(<Box size="9" click="Nobody"/>)", "unknown handler 'Nobody'"},
        {R"(<Picture size="9" src="no-such-thing"/>)", "unknown picture 'no-such-thing'"},
        {R"(<Gizmo/>)", "unknown prefab 'Gizmo'"},
        {R"(<SoundsPlay volume="3"/>)", "no field 'volume'"},
        {R"(<Slider handle="@gone"/>)", "unknown object '@gone'"},
        {R"(<Box size="9" color="ink"/>)", "no attribute 'color'"},
        {R"(<Box size="9" colour="inky"/>)", "unknown colour 'inky'"},
        {R"(<Box size="nine"/>)", "'nine' is not a number"},
        {R"(<Backdrop/>)", "Backdrop needs 'colour'"},
        {R"(<Key at="$nowhere"/>)", "unknown parameter 'nowhere'"},
        {R"(<Group slots="1:ghost"/>)", "no child 'ghost'"},
        {R"(<Box size=9/>)", "attribute"},
    };
    for (const auto& [line, message] : faults) {
        // The wrapper puts the faulty text on the second line, hence the expected .xml:2 in the
        // message.
        EXPECT_THAT([&] { build(std::string("<Group name='trial'>\n") + line + "\n</Group>"); },
                    testing::ThrowsMessage<TemplateError>(AllOf(HasSubstr(".xml:2"), HasSubstr(message))));
        // The enclosing group opens before the fault is met, so it has to be taken away again when
        // the build throws.
        EXPECT_FALSE(game.sees("trial"));
    }
}

TEST_F(Templates, SlotsFixIndicesButNotWhatLiesOnTop) {
    Node& root = build(R"(<Group slots="0:front, 4:back">
        <Box name="back" at="100 100" size="80" solid="yes"/> <Box name="front" at="100 100" size="80" solid="yes"/>
      </Group>)");
    // Slot 4 forces five children, although the template names two boxes. The front box has index
    // 0 but is written last, and the pick shows that writing order decides what lies on top.
    ASSERT_EQ(root.childCount(), 5);
    EXPECT_EQ(root.child(4).name, "back");
    EXPECT_EQ(pick(game.engine().stage(), {100, 100}), &root.child(0));
}

TEST_F(Templates, LoopsAndSumsPlaceObjects) {
    // The list is read two items at a time. For a, $i is 0: 100 - 20 - 0 is 80 and 10 / 4 is 2.5.
    // For b, $i is 1: 80 - 5 is 75 and 20 / 4 is 5.
    Node& root = build(R"(<Group><for each="a 10 b 20" as="name y">
        <Box name="$name" at="{100 - 20 - $i * (2 + 3)} {$y / 4}" size="8"/></for></Group>)");
    EXPECT_EQ(root.named("a").position(), Vec2(80, 2.5));
    EXPECT_EQ(root.named("b").position(), Vec2(75, 5));
}

TEST_F(Templates, ATinyTargetStillTakesAFinger) {
    build(R"x(<Group><Box name="dot" at="300 300" size="4" click="hide(@self)"/></Group>)x");
    // A tap 33 to the side misses while one at 31,31 hits. The latter is about 44 from the centre,
    // so the enlarged target is square and not round.
    game.play("tap dot@33,0\nexpect-shown dot\ntap dot@31,31\nexpect-hidden dot");
}

TEST_F(Templates, AnAnimationWaitsForItsCueAndFiresItsEvents) {
    Node& root = build(R"x(<Group><Box name="ball" at="100 100" size="8">
        <Animation cue="go" x="0:0 1:200" ease="linear" events="1:hide"/></Box></Group>)x");
    // Waiting longer than the one-second animation shows that it does not start without its cue.
    // Halfway through, x is 100 plus half of 200.
    game.play("wait 2\nexpect-at ball 100,100");
    root.cue("go");
    game.play("wait 0.5\nexpect-at ball 200,100\nwait 0.6\nexpect-hidden ball");
}

TEST_F(Templates, ADestroyedObjectReadsAsEmptyAndItsCallsNeverRun) {
    const Ref<Node> root = build("<Group><LoadingPopUp/></Group>");
    int calls = 0;
    // The timer starts at 0 and repeats after 1 second, so 1.5 seconds give two calls. The three
    // seconds after the destruction must add none.
    root->components().front()->every(0, 1, [&] { ++calls; });
    game.play("wait 1.5");
    root->destroy();
    game.play("wait 3");
    EXPECT_FALSE(root);
    EXPECT_EQ(calls, 2);
}

TEST_F(Templates, WhatTheStageIsToldBetweenStepsWaitsForTheSceneThatTheNextStepLoads) {
    Engine& engine = game.engine();
    Node& gone = build("<Group/>");
    engine.keepAcrossScenes(gone);
    gone.destroy();
    engine.loadScene("GamePlay");
    std::string sceneSeen;
    // The closure is held until the next step. By the time it runs, sceneName already gives
    // GamePlay, so the load comes first. A kept node that was destroyed beforehand must not
    // disturb this.
    engine.duringStep([&] { sceneSeen = engine.sceneName(); });
    EXPECT_EQ(sceneSeen, "");
    game.play("frames 1");
    EXPECT_EQ(sceneSeen, "GamePlay");
}

}  // namespace
}  // namespace quillon::test
