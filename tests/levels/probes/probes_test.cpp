/*
 * Runs the Probes scene, which shows readings of the compass, accelerometer, charger and
 * microphone. The sensor test changes the simulated phone and reads what the scene logs, one frame
 * at a time. The microphone tests need a device of their own, so a fixture builds a second Game
 * around the simulated phone and swaps in a microphone that whistles.
 */
#include <array>

#include <gmock/gmock.h>

#include "platform/log.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string logOf(TestGame& game, std::string_view script) {
    testing::internal::CaptureStderr();
    log::setVerbose(true);
    // A script that throws is reported as a failure here and does not escape, so verbose logging
    // is still switched off and the capture still closed.
    EXPECT_NO_THROW(game.play(script));
    log::setVerbose(false);
    return testing::internal::GetCapturedStderr();
}

TEST(Probes, FollowTheSensorsAndLeaveTheStoreAlone) {
    TestGame game;
    game.play("heading 350\nscene Probes\nwait 1.8");
    EXPECT_NEAR(game.find("coin").scale.x, -1, 0.001) << "half a turn shows its back";

    EXPECT_THAT(logOf(game, "heading 355\naccel 0.5 0 -1\nframes 1"),
                AllOf(HasSubstr("0.50/0.00/-1.00"), HasSubstr("scuccess"), Not(HasSubstr("Complate"))));
    EXPECT_THAT(logOf(game, "heading 300\ncharger off\nframes 1"),
                AllOf(HasSubstr("ZeroComplate"), Not(HasSubstr("scuccess"))));
    // Leaps of over 100 are taken for crossings of north, and these two add 250 each to the 55 so far.
    EXPECT_THAT(logOf(game, "heading 190\nframes 1"), HasSubstr("ZeroComplate"));
    // 55 + 250 = 305 was less than a full turn of 360; another 250 makes 555, which is more than
    // one.
    EXPECT_THAT(logOf(game, "heading 80\nframes 1"), HasSubstr("OneComplate"));
    EXPECT_TRUE(game.store().values().empty());
}

/// Every capture is at once full of a whistle at a quarter of its sample rate.
struct WhistlingMicrophone : Microphone {
    std::vector<std::string> deviceNames() override { return names; }
    std::shared_ptr<const CapturedClip> start(const std::string&, CaptureFormat format) override {
        if (names.empty()) return nullptr;
        auto clip = std::make_shared<CapturedClip>(format);
        // A wave is four samples long, so a quarter of the sample rate in waves fills one second.
        for (int wave = 0; wave < format.sampleRate / 4; ++wave)
            clip->append(std::array{0.F, 1.F, 0.F, -1.F});
        ++capturing;
        return clip;
    }
    // Without a device no capture was started, so there is none to take off the count.
    void end(const std::string&) override { capturing -= names.empty() ? 0 : 1; }

    std::vector<std::string> names{"whistle"};
    int capturing = 0;
};

struct Listening : testing::Test {
    Listening() { game.engine().loadScene("Probes"); }

    /// How far the cube rises.
    float listenFor(int seconds) {
        // The first step lets the scene start before the height is measured.
        game.step();
        const Node& cube = game.engine().stage().named("cube");
        const float before = cube.position().y;
        for (int step = 0; step < seconds * kStepsPerSecond; ++step) game.step();
        return cube.position().y - before;
    }
    std::string blowReading() {
        return game.engine().stage().named("blow").parent()->named("reading").text();
    }

    // The order of these members matters: the game refers to the phone and the microphone, so it
    // must be built after them and destroyed before them.
    TestGame phone;
    HeadlessGame& host = phone.host();
    WhistlingMicrophone microphone;
    Game game{{host.device, host.audio, host.media, host.clock, host.java, microphone, host.resources,
               host.journal},
              {.save = {std::make_unique<MemorySave>()}, .dataFolder = phone.dataFolder().path()}};
};

TEST_F(Listening, ASoundLiftsTheCubeAndCountsAsAPuffUntilTheSceneIsLeft) {
    // A rise of 20 in 4 seconds is about 5 a second.
    EXPECT_NEAR(listenFor(4), 20, 1);
    EXPECT_EQ(blowReading(), "A puff!");

    game.engine().loadScene("MainMenu");
    // Leaving takes effect within a step, and by then the capture must have been ended.
    game.step();
    EXPECT_EQ(microphone.capturing, 0);
}

TEST_F(Listening, WithoutAMicrophoneNothingStirs) {
    microphone.names.clear();
    EXPECT_EQ(listenFor(2), 0);
    EXPECT_EQ(blowReading(), "No microphone");
}

}  // namespace
}  // namespace quillon::test
