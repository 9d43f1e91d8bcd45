/*
 * Checks spectrum() with pure tones of known strength, and what a CapturedClip keeps when more
 * arrives than it holds.
 */
#include "platform/microphone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace quillon {
namespace {

// Gives 2 * bins samples in which a tone of amplitude 0.5 makes exactly bin cycles: 64 of them in
// 256 samples for band 64 of 128.
std::vector<float> toneInBin(double bin, int bins) {
    std::vector<float> samples;
    for (int i = 0; i < 2 * bins; ++i) {
        samples.push_back(static_cast<float>(0.5 * std::sin(std::numbers::pi * bin * i / bins)));
    }
    return samples;
}

TEST(Spectrum, FindsAToneAtItsStrength) {
    for (const auto window : {SpectrumWindow::Rectangular, SpectrumWindow::BlackmanHarris}) {
        const auto bands = spectrum(toneInBin(64, 128), 128, window);
        EXPECT_NEAR(bands.at(64), 0.5, 1e-3);
        EXPECT_NEAR(bands.at(30), 0, 1e-4);
        EXPECT_EQ(spectrum({}, 128, window), std::vector<float>(128));
    }
}

TEST(Spectrum, OnlyTheRectangularWindowLeaksIntoDistantBands) {
    // Halfway between two bands the tone does not end on a whole cycle, which is what makes it
    // leak.
    const auto tone = toneInBin(20.5, 128);
    EXPECT_GT(spectrum(tone, 128, SpectrumWindow::Rectangular).at(64), 1e-3);
    EXPECT_LT(spectrum(tone, 128, SpectrumWindow::BlackmanHarris).at(64), 8e-6);
}

TEST(CapturedClip, StopsOrWrapsWhenFull) {
    const std::vector<float> heard{1, 2, 3, 4};
    CapturedClip once({.loop = false, .seconds = 1, .sampleRate = 3});
    CapturedClip looping({.loop = true, .seconds = 1, .sampleRate = 3});
    once.append(heard);
    looping.append(heard);
    EXPECT_EQ(once.samples(), (std::vector<float>{1, 2, 3}));
    // The fourth sample lands on the first, so the samples are not in order of time.
    EXPECT_EQ(looping.samples(), (std::vector<float>{4, 2, 3}));
}

}  // namespace
}  // namespace quillon
