/*
 * Measures and rasterises lines of text with fonts that are opened by weight on first use. Both
 * `widthInEms` and `rasterise` go through `face` for the font and `at` for its size. They share
 * one font per weight, so alternating between them changes its size each time, which the
 * remembered widths help to avoid.
 */
#include "platform/sdl/fonts.h"

#include <cmath>

#include "platform/resources.h"
#include "platform/sdl/handles.h"

namespace quillon {
namespace {

constexpr float kMeasuringEmPixels = 1000;
/// A running clock alone makes thousands of different texts.
constexpr std::size_t kMostRememberedWidths = 4096;

// SDL_ttf takes whole points only; at this resolution a point is a 24th of a pixel.
constexpr unsigned kDotsPerInch = 3;
// A size of 16.5 pixels becomes exactly 396 points.
constexpr float kPointsPerPixel = 72.0F / kDotsPerInch;

}  // namespace

Fonts::Fonts(const Resources& resources) : resources_(resources) {
    if (TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
}

Fonts::~Fonts() {
    // The fonts must be closed before SDL_ttf shuts down, and members would be destroyed only
    // after this body.
    faces_.clear();
    TTF_Quit();
}

// A text 5230 pixels wide at the measuring size is 5.23 ems wide.
float Fonts::widthInEms(std::string_view text, int weight) {
    Face& measured = face(weight);
    if (const auto known = measured.widths.find(text); known != measured.widths.end()) return known->second;
    if (measured.widths.size() >= kMostRememberedWidths) measured.widths.clear();

    // SDL_ttf needs a terminating nought, which a string_view does not promise.
    const std::string line(text);
    int pixels = 0;
    TTF_SizeUTF8(measured.at(kMeasuringEmPixels), line.c_str(), &pixels, nullptr);
    return measured.widths[line] = static_cast<float>(pixels) / kMeasuringEmPixels;
}

Fonts::Line Fonts::rasterise(const std::string& text, float emPixels, int weight) {
    TTF_Font* font = face(weight).at(emPixels);
    int capitalHeight = 0;
    // Asks only for the highest edge of the H above the baseline. With an ascent of 30 and a
    // height of 20, the middle lies 20 pixels from the top.
    TTF_GlyphMetrics32(font, 'H', nullptr, nullptr, nullptr, &capitalHeight, nullptr);
    return {bitmapOf(*owned(TTF_RenderUTF8_Blended(font, text.c_str(), {255, 255, 255, 255}))),
            static_cast<float>(TTF_FontAscent(font)) - static_cast<float>(capitalHeight) / 2};
}

TTF_Font* Fonts::Face::at(float pixels) {
    // Setting a size drops the glyphs that are cached, even if it is the same size.
    if (pixels != emPixels) {
        const auto points = static_cast<int>(std::lround(std::max(pixels, 1.0F) * kPointsPerPixel));
        TTF_SetFontSizeDPI(font.get(), points, kDotsPerInch, kDotsPerInch);
        emPixels = pixels;
    }
    return font.get();
}

Fonts::Face& Fonts::face(int weight) {
    // Rounds to the nearest hundred: 449 becomes 400 and 450 becomes 500.
    const int nearestWeight = std::clamp((weight + 50) / 100 * 100, 400, 700);
    Face& found = faces_[nearestWeight];
    if (found.font) return found;

    const std::string path = "fonts/fredoka-latin-" + std::to_string(nearestWeight) + "-normal";
    // The size of one point is only a placeholder, since `at` sets the real one before use.
    if (const auto file = resources_.find(path, ".woff")) found.font.reset(TTF_OpenFont(file->c_str(), 1));
    if (!found.font) throw std::runtime_error("cannot open the font \"" + path + "\"");
    TTF_SetFontHinting(found.font.get(), TTF_HINTING_LIGHT_SUBPIXEL);
    return found;
}

}  // namespace quillon
