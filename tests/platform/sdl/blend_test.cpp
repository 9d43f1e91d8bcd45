/*
 * Holds blendFill to SDL's own software fill, byte for byte. The tests make two surfaces with the
 * same starting bytes, fill one each way and compare the memory. A true result means the fill was
 * dealt with, even if nothing of it fell on the surface; false means the pixel layout is left to
 * SDL.
 */
#include "platform/sdl/blend.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/sdl/handles.h"

namespace quillon {
namespace {

SdlHandle<SDL_Surface> surfaceOf(std::uint32_t format, int width, int height) {
    auto surface = owned(SDL_CreateRGBSurfaceWithFormat(0, width, height, 0, format));
    auto* bytes = static_cast<std::uint8_t*>(surface->pixels);
    // 37 is odd, so the bytes take all 256 values before repeating. Unused bytes of a pixel get a
    // value too, so a stray write shows up.
    for (int index = 0; index < surface->pitch * height; ++index)
        bytes[index] = static_cast<std::uint8_t>(index * 37);
    return surface;
}

/// As a software renderer draws it.
void fillAsSdlDoes(SDL_Surface& surface, const SDL_Rect& rect, Colour colour) {
    const auto software = owned(SDL_CreateSoftwareRenderer(&surface));
    SDL_SetRenderDrawBlendMode(software.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(software.get(), colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRect(software.get(), &rect);
    // SDL may queue the fill; without this the surface could be compared before it is drawn.
    SDL_RenderFlush(software.get());
}

bool samePixels(const SDL_Surface& one, const SDL_Surface& other) {
    return std::memcmp(one.pixels, other.pixels, static_cast<std::size_t>(one.pitch) * one.h) == 0;
}

// Of the window, of screenshots, and of pictures; an odd width leaves bytes over at the end of each row.
TEST(BlendFill, GivesTheVeryPixelsOfSdlsOwnFillAndStaysInsideTheRectangle) {
    for (const std::uint32_t format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_XBGR8888,
                                       SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_ARGB8888}) {
        for (const Colour colour : {Colour::rgb(0x123456, 1), Colour::rgb(0xFFFFFF, 128),
                                    Colour::rgb(0x0A141E, 214), Colour::rgb(0xFF00FF, 254)}) {
            SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + " alpha " + std::to_string(colour.a));
            const auto sdls = surfaceOf(format, 45, 9);
            const auto ours = surfaceOf(format, 45, 9);
            // Covers columns 3 to 41 of 45 and rows 2 to 7 of 9, leaving pixels on each side to
            // betray a write outside.
            const SDL_Rect rect{3, 2, 39, 6};
            fillAsSdlDoes(*sdls, rect, colour);
            ASSERT_TRUE(blendFill(*ours, rect, colour));
            EXPECT_TRUE(samePixels(*sdls, *ours));
        }
    }
}

TEST(BlendFill, ClipsToTheSurfaceAndLeavesOtherPixelLayoutsToSdl) {
    const auto sdls = surfaceOf(SDL_PIXELFORMAT_RGB888, 20, 10);
    const auto ours = surfaceOf(SDL_PIXELFORMAT_RGB888, 20, 10);
    // Sticks out on the left, right and bottom; columns 0 to 19 and rows 4 to 9 remain.
    const SDL_Rect rect{-5, 4, 40, 20};
    const Colour colour = Colour::rgb(0x336699, 100);
    fillAsSdlDoes(*sdls, rect, colour);
    ASSERT_TRUE(blendFill(*ours, rect, colour));
    EXPECT_TRUE(samePixels(*sdls, *ours));
    EXPECT_TRUE(blendFill(*ours, {30, 30, 5, 5}, colour));
    EXPECT_TRUE(samePixels(*sdls, *ours));

    const auto packed = surfaceOf(SDL_PIXELFORMAT_RGB565, 8, 8);
    EXPECT_FALSE(blendFill(*packed, {0, 0, 8, 8}, colour));
}

}  // namespace
}  // namespace quillon
