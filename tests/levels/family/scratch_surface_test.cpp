/*
 * Clears discs from a white bitmap and compares each pixel, and the remaining count, with a plain
 * recalculation of the disc.
 */
#include "levels/family/mechanics/scratch_surface.h"

#include <gtest/gtest.h>

#include <cmath>

namespace quillon {
namespace {

TEST(ScratchSurface, ClearsItsDiscAndKeepsCountAtTheEdgesToo) {
    constexpr int kSide = 64;
    // The cases are a single pixel, a disc inside the picture, one over a corner, one centred
    // outside, and one that misses altogether.
    for (const auto& [x, y, radius] :
         {std::tuple{30, 30, 0}, {30, 20, 13}, {2, 62, 25}, {-9, 70, 20}, {500, 5, 5}}) {
        Bitmap picture(kSide, kSide);
        std::ranges::fill(picture.pixels(), kWhite);
        ScratchSurface surface(std::move(picture));
        surface.clearDisc(x, y, radius);
        // Clearing the same disc again must not lower the count twice.
        surface.clearDisc(x, y, radius);

        int left = 0;
        for (int pixel = 0; pixel < kSide * kSide; ++pixel) {
            const int across = std::abs(pixel % kSide - x);
            // Pixel rows run from the top while y counts from the bottom, so row 0 has height 63.
            const int up = std::abs(kSide - 1 - pixel / kSide - y);
            // The width is tested first, which keeps the root from being taken of a negative
            // number. Heights round up: with radius 13 and across 1, the root of 168 becomes 13.
            const bool inDisc =
                across <= radius && up <= std::ceil(std::sqrt(radius * radius - across * across));
            ASSERT_EQ(surface.bitmap()->pixels()[pixel].a == 0, inDisc) << across << ", " << up;
            left += inDisc ? 0 : 1;
        }
        EXPECT_EQ(surface.remaining(), left);
    }
}

}  // namespace
}  // namespace quillon
