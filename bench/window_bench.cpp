/*
 * Sets the desktop game against a window that is merely cleared, at the start and at rest. For the
 * start, both programs run as child processes and are compared by their median time and peak
 * memory. For the rest, both windows run in this process, and processor time is counted once a
 * settling stretch is over.
 */
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "app/desktop_game.h"
#include "bare_window.h"
#include "measures.h"
#include "platform/memory_save.h"
#include "shell/keys.h"
#include "shell/scenes.h"
#include "support/process.h"

namespace quillon::bench {
namespace {

// The readings of one program, where a run that fails throws and adds to neither list.
struct Starts {
    std::vector<double> milliseconds;
    std::vector<double> megabytes;

    /// GNU time reports the peak of the program alone; a child of ours would inherit our own.
    void measure(std::vector<std::string> command) {
        command.insert(command.begin(), {"/usr/bin/time", "--format=%M", "--output=/dev/stdout"});
        milliseconds.push_back(millisecondsOf([&] {
            test::Process process(command);
            if (process.wait().status != 0) throw std::runtime_error(process.errors());
            // GNU time gives the peak in kilobytes, so 51200 becomes 50 megabytes.
            megabytes.push_back(std::stod(process.output()) / 1024);
        }));
    }
};

void firstPicture(benchmark::State& state) {
    const test::TemporaryFolder data;
    Starts game;
    Starts bare;
    while (state.KeepRunning()) {
        game.measure({test::builtProgram("quillon"), "--data-dir", data.path(), "--quit-after", "1"});
        // The two programs take turns, so a machine that slows down midway weighs on both lists.
        bare.measure({test::builtProgram("bare_window")});
    }
    state.counters = {{"game_ms", median(game.milliseconds)},
                      {"time_ratio", median(game.milliseconds) / median(bare.milliseconds)},
                      {"game_MB", median(game.megabytes)},
                      {"memory_ratio", median(game.megabytes) / median(bare.megabytes)}};
}
// An odd count has a true middle: the median is the eleventh of 21.
BENCHMARK(firstPicture)->Iterations(21)->Unit(benchmark::kMillisecond);

constexpr int kSettlingSteps = 2 * kStepsPerSecond;
constexpr int kIdleSteps = 10 * kStepsPerSecond;

// std::clock counts the processor time of the process, so the sleep between two steps adds next to
// nothing.
double cpuMillisecondsSince(std::clock_t start) {
    return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

double idleLevelCpu() {
    DesktopGame window(Resources::standard("a"), {.save = {std::make_unique<MemorySave>()}});
    Game& game = window.game;
    game.step();
    game.store().setInt(key::kLevel, 2);
    game.store().setFloat(key::kCarriedSeconds, 600);
    game.engine().loadScene(kGameplayScene);

    int steps = 0;
    std::clock_t start = 0;
    const auto step = [&] {
        // Comparing before the increment lets exactly kSettlingSteps steps go by uncounted, which
        // leaves kIdleSteps of them to measure.
        if (steps++ == kSettlingSteps) start = std::clock();
        game.step();
    };
    window.desktop.run({step, window.client().paint}, kSettlingSteps + kIdleSteps);
    return cpuMillisecondsSince(start);
}

double bareWindowCpu() {
    BareWindow window;
    window.clear(kSettlingSteps);
    const std::clock_t start = std::clock();
    window.clear(kIdleSteps);
    return cpuMillisecondsSince(start);
}

void levelLeftAlone(benchmark::State& state) {
    while (state.KeepRunning()) {
        // The game's window is gone before the bare one opens, since both functions own their
        // window and the calls come one after the other.
        const double game = idleLevelCpu();
        state.counters = {{"game_cpu_ms", game}, {"cpu_ratio", game / bareWindowCpu()}};
    }
}
BENCHMARK(levelLeftAlone)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillon::bench
