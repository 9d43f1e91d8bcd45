#pragma once

#include <SDL_rect.h>

#include "platform/sdl/raster.h"

namespace quillon {

/// Where the stage lies among the renderer's pixels, whose y runs down.
struct Viewport {
    SDL_Rect pixels{};

    Vec2 pixelsPerUnit() const { return Vec2(pixels.w, pixels.h) / kStageSize; }
    long area() const { return long{pixels.w} * pixels.h; }
    Vec2 toPixels(Vec2 point) const;
    /// Each edge goes to the nearest pixel, so rectangles that touch on the stage touch here.
    SDL_Rect toPixels(Rect rect) const;
};

/// How fine to rasterise an item, and how far the result must then be stretched.
struct Resolution {
    Vec2 pixelsPerUnit;
    Vec2 stretch;

    /// For something `size` units large at this scale, whose axes are positive.
    static Resolution of(Vec2 size, Vec2 scale, const Viewport& viewport);

    /// At least one pixel each way.
    PixelSize toPixels(Vec2 size) const;
};

}  // namespace quillon
