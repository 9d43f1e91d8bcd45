/*
 * Splits a picture's rows into at most eight contiguous bands, runs the first on the calling
 * thread and the others on their own, and returns once they are done.
 */
#include "platform/sdl/bands.h"

#include <algorithm>
#include <future>
#include <vector>

namespace quillon {
namespace {

constexpr long kPixelsWorthAThread = 200'000;
/// The same on every machine, so that a picture is too.
constexpr long kMostBands = 8;

}  // namespace

void inBands(int rows, long pixels, const std::function<void(int, int)>& work) {
    // 1,000,000 pixels give five bands, and ten rows in three bands split at 3 and 6.
    const int bands =
        std::min(rows, static_cast<int>(std::clamp(pixels / kPixelsWorthAThread, 1L, kMostBands)));
    if (bands <= 0) return;
    std::vector<std::future<void>> others;
    for (int band = 1; band < bands; ++band) {
        others.push_back(
            std::async(std::launch::async, std::cref(work), rows * band / bands, rows * (band + 1) / bands));
    }
    work(0, rows / bands);
    for (auto& other : others) other.get();
}

}  // namespace quillon
