/*
 * Measures how long the game takes to change level, to scratch a surface and to play itself
 * through. The level benchmark draws into a desktop window and hands the library its own time for
 * the change, while the steps of the answer card before it are timed apart. The scratch benchmark
 * sets a stroke against a count over the whole bitmap. The whole runs set game time against real
 * time and follow the growth of the heap. The results go into the state's counters.
 */
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "levels/family/level_controller.h"
#include "levels/family/mechanics/scratch_off.h"
#include "measures.h"
#include "platform/desktop/window.h"
#include "shell/progress.h"
#include "support/runs.h"

namespace quillon::bench {
namespace {

/// The quickest that a player reads that the answer was right, and taps on.
constexpr int kAnswerCardSteps = kStepsPerSecond / 3;
// Turned into nanoseconds before the division, which in whole seconds would leave nothing of a
// step.
constexpr auto kStep = std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;

bool overOneStep(double milliseconds) {
    return milliseconds > 1000 * kStepSeconds;
}

void levelChange(benchmark::State& state, const char* series) {
    test::TestGame game({.series = series});
    Window window(game.host().media);
    // As the window's host does it.
    const auto draw = [&] {
        // Read before painting, so that prepare is told when the drawing as a whole began and not
        // when the picture was shown.
        const auto began = std::chrono::steady_clock::now();
        DrawList list;
        game.engine().paint(list);
        window.show(list);
        window.prepare(game.engine().upcoming(), began);
    };
    std::vector<double> plain;
    std::vector<double> scratch;
    std::vector<double> answerCard;
    std::string slowest;
    // No player meets a level before the splash has been drawn, and the heap has grown for it.
    while (!game.sees("daily-reward")) {
        game.host().step();
        draw();
    }
    game.play("level 1");
    draw();

    for (int level = 2; state.KeepRunning(); ++level) {
        dynamic_cast<LevelController&>(*game.hud().currentLevel()).rightAnswer();
        // The answer of the first series' last level stores the first; a skip goes on beyond it.
        game.store().setInt(key::kLevel, level);
        // The steps come as the window's host paces them, so that the card shows for as long as it would.
        auto nextStep = std::chrono::steady_clock::now();
        for (int step = 0; step < kAnswerCardSteps; ++step) {
            answerCard.push_back(millisecondsOf([&] {
                game.host().step();
                draw();
            }));
            // The deadline moves on from the last deadline and not from now, so a slow step
            // shortens its own sleep and does not put off the steps after it.
            std::this_thread::sleep_until(nextStep += kStep);
        }
        // The timed change runs from completing the level to the end of the first picture drawn
        // after the next step.
        const double milliseconds = millisecondsOf([&] {
            game.hud().currentLevel()->CompleteLevelAns();
            game.host().step();
            draw();
        });
        // The library wants seconds. With UseManualTime this stands in for its own reading, which
        // would take in the paced steps of the answer card.
        state.SetIterationTime(milliseconds / 1000);

        // A level with a bitmap anywhere on its stage is listed apart, so that its cost does not
        // hide the worst of the plain ones.
        const bool scratches =
            game.engine().stage().findIf([](const Node& node) { return !!node.look.bitmap; });
        (scratches ? scratch : plain).push_back(milliseconds);
        // Without a bitmap the reading has just joined plain, so plain is not empty here, and the
        // test holds exactly when this reading is the largest so far.
        if (!scratches && milliseconds >= std::ranges::max(plain)) slowest = std::to_string(level);
        game.play("decline-offer");
    }
    state.counters = {{"median_ms", median(plain)},
                      {"worst_ms", std::ranges::max(plain)},
                      {"over_one_step", std::ranges::count_if(plain, overOneStep)},
                      {"worst_scratch_ms", std::ranges::max(scratch)},
                      {"card_steps_over_one", std::ranges::count_if(answerCard, overOneStep)},
                      {"worst_card_step_ms", std::ranges::max(answerCard)}};
    state.SetLabel("slowest: level " + slowest);
}
// The loop starts at level 2, so one iteration fewer than there are levels ends at the highest.
BENCHMARK_CAPTURE(levelChange, a, "a")
    ->Iterations(test::kHighestLevel - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(levelChange, b, "b")
    ->Iterations(test::kHighestLevel - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

void scratchStroke(benchmark::State& state) {
    constexpr int kRadius = 150;
    Bitmap dirt(ScratchOff::kWidth, ScratchOff::kHeight);
    std::ranges::fill(dirt.pixels(), kWhite);
    ScratchSurface surface(std::move(dirt));
    std::vector<double> strokes;
    std::vector<double> counts;

    // Over the 101 iterations the centre moves from 150 to 150 + 100 * 15 = 1650, and the first
    // disc just touches the left edge.
    for (int x = kRadius; state.KeepRunning(); x += 15) {
        strokes.push_back(millisecondsOf([&] { surface.clearDisc(x, ScratchOff::kHeight / 2, kRadius); }));
        // The yardstick looks at the alpha of every pixel. DoNotOptimize keeps the compiler from
        // dropping a count that nothing reads.
        counts.push_back(millisecondsOf([&] {
            benchmark::DoNotOptimize(std::ranges::count(surface.bitmap()->pixels(), 0, &Colour::a));
        }));
    }
    state.counters = {{"stroke_ms", median(strokes)}, {"times_faster", median(counts) / median(strokes)}};
}
BENCHMARK(scratchStroke)->Iterations(101)->Unit(benchmark::kMillisecond);

double heapMegabytes() {
    // The C library counts large blocks that it maps on their own apart from the rest, so both go
    // into the sum.
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

void wholeRuns(benchmark::State& state) {
    test::TestGame game;
    test::Presses presses;
    game.play("level 1");
    // Read after level 1 has begun, so that what the game needs to get going does not count as
    // gained.
    const double heapBefore = heapMegabytes();
    std::vector<double> heap;
    double milliseconds = 0;

    while (state.KeepRunning()) {
        milliseconds += millisecondsOf([&] { test::playThrough(game, kLastLevel, presses); });
        game.host().journal.take();
        heap.push_back(heapMegabytes() - heapBefore);
    }
    // An hour of game time, 3600 s, played in 36,000 ms gives 100 times real time. Heap gains of
    // 8, 9 and 10 MB over the three runs give a third_to_first of 1.25; a game that stops growing
    // after its first run stays near 1.
    state.counters = {{"times_real_time", 1000 * game.engine().time() / milliseconds},
                      {"heap_gained_MB", heap.front()},
                      {"third_to_first", heap.back() / heap.front()}};
}
BENCHMARK(wholeRuns)->Iterations(3)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace quillon::bench
