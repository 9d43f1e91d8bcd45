#include "platform/sdl/blend.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <initializer_list>

namespace quillon {
namespace {

constexpr int kBytesPerPixel = 4;
constexpr int kBytesAtOnce = 16;
/// Each byte of a pixel as a word, half of what is done at once.
constexpr int kWordsAtOnce = kBytesAtOnce / 2;

using Bytes = std::uint8_t __attribute__((vector_size(kBytesAtOnce)));
using Words = std::uint16_t __attribute__((vector_size(2 * kWordsAtOnce)));

/// The whole part of a product of two bytes divided by 255, without dividing.
template <class T>
T over255(T product) {
    return (product + 1 + (product >> 8)) >> 8;
}

/// What becomes of each byte of a pixel: it keeps a share of itself and gains a part of the colour.
struct PerByte {
    Words kept{};
    Words gained{};
};

std::uint8_t byteOf(std::uint32_t mask) {
    std::uint8_t index = 0;
    for (std::uint32_t byte = 0xFF; index < kBytesPerPixel && (mask & byte) == 0; byte <<= 8) ++index;
    return index;
}

/// As SDL does it: the colour counts by its opacity, and a byte that no channel uses becomes nought.
PerByte perByte(const SDL_PixelFormat& format, Colour colour) {
    const unsigned opacity = colour.a;
    const auto share = [&](unsigned channel) { return static_cast<std::uint8_t>(channel * opacity / 255); };
    PerByte each;
    const auto set = [&](std::uint32_t mask, std::uint8_t gained) {
        if (mask == 0) return;
        for (int byte = byteOf(mask); byte < kWordsAtOnce; byte += kBytesPerPixel) {
            each.kept[byte] = static_cast<std::uint8_t>(255 - opacity);
            each.gained[byte] = gained;
        }
    };
    set(format.Rmask, share(colour.r));
    set(format.Gmask, share(colour.g));
    set(format.Bmask, share(colour.b));
    set(format.Amask, colour.a);
    return each;
}

bool hasBytesForChannels(const SDL_PixelFormat& format) {
    if (format.BytesPerPixel != kBytesPerPixel) return false;
    for (const std::uint32_t mask : {format.Rmask, format.Gmask, format.Bmask, format.Amask}) {
        if (mask != 0 && mask != 0xFFU << (8 * byteOf(mask))) return false;
    }
    return true;
}

// The bytes are widened to words and narrowed again by interleaving them with noughts, which only the
// vector registers of a little-endian machine make words of.
void blendRow(std::uint8_t* row, int bytes, const PerByte& each) {
    const Bytes nought{};
    int done = 0;
    for (; done + kBytesAtOnce <= bytes; done += kBytesAtOnce) {
        Bytes pixels;
        std::memcpy(&pixels, row + done, sizeof pixels);
        const auto low = std::bit_cast<Words>(
            __builtin_shufflevector(pixels, nought, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
        const auto high = std::bit_cast<Words>(__builtin_shufflevector(
            pixels, nought, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
        const auto blendedLow = std::bit_cast<Bytes>(Words(over255(low * each.kept) + each.gained));
        const auto blendedHigh = std::bit_cast<Bytes>(Words(over255(high * each.kept) + each.gained));
        pixels = __builtin_shufflevector(blendedLow, blendedHigh, 0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22,
                                         24, 26, 28, 30);
        std::memcpy(row + done, &pixels, sizeof pixels);
    }
    for (int byte = 0; done < bytes; ++done, byte = (byte + 1) % kWordsAtOnce) {
        const unsigned product = unsigned{row[done]} * each.kept[byte];
        row[done] = static_cast<std::uint8_t>(over255(product) + each.gained[byte]);
    }
}

}  // namespace

bool blendFill(SDL_Surface& surface, SDL_Rect rect, Colour colour) {
    if (std::endian::native != std::endian::little || !hasBytesForChannels(*surface.format)) return false;
    const SDL_Rect whole{0, 0, surface.w, surface.h};
    if (!SDL_IntersectRect(&rect, &whole, &rect)) return true;
    if (SDL_MUSTLOCK(&surface) && SDL_LockSurface(&surface) != 0) return false;
    const PerByte each = perByte(*surface.format, colour);
    auto* top = static_cast<std::uint8_t*>(surface.pixels) + rect.y * surface.pitch + rect.x * kBytesPerPixel;
    for (int y = 0; y < rect.h; ++y) blendRow(top + y * surface.pitch, rect.w * kBytesPerPixel, each);
    if (SDL_MUSTLOCK(&surface)) SDL_UnlockSurface(&surface);
    return true;
}

}  // namespace quillon
