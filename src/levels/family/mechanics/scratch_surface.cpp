/*
 * Clears discs row by row in a shared bitmap and keeps the number of opaque pixels in step. Each
 * span is counted just before it is overwritten, so a pixel that was already cleared is not
 * subtracted again. The bitmap is marked as changed only when a disc removed something.
 */
#include "levels/family/mechanics/scratch_surface.h"

#include <algorithm>
#include <cmath>

namespace quillon {

namespace {

constexpr Colour kCleared = Colour::rgb(0xFFFFFF, 0);

int countOpaque(std::span<const Colour> pixels) {
    return static_cast<int>(std::ranges::count_if(pixels, [](Colour pixel) { return pixel.a != 0; }));
}

}  // namespace

ScratchSurface::ScratchSurface(Bitmap picture)
    : bitmap_(std::make_shared<Bitmap>(std::move(picture))), remaining_(countOpaque(bitmap_->pixels())) {}

void ScratchSurface::clearDisc(int x, int y, int radius) {
    // Rows run from the top: in a picture 100 high, a y of 0 is row 99.
    const int centreRow = bitmap_->height() - 1 - y;
    const int before = remaining_;
    // A column reaches as high as the circle does, rounded up. Walking outwards from the centre row, the
    // widest column that still reaches a row only ever moves inwards.
    const auto height = [radius](int column) {
        return std::ceil(std::sqrt(radius * radius - column * column));
    };
    // For radius 5 the reach is 5 on the centre row, 4 for rises 1 to 3, then 3 and 2. It stops at
    // column 0 at the latest, whose height is the radius.
    for (int rise = 0, reach = radius; rise <= radius; ++rise) {
        while (height(reach) < rise) --reach;
        clearSpan(centreRow - rise, x - reach, x + reach + 1);
        if (rise > 0) clearSpan(centreRow + rise, x - reach, x + reach + 1);
    }
    if (remaining_ == before) return;
    bitmap_->markChanged({std::max(x - radius, 0), std::max(centreRow - radius, 0),
                          std::min(x + radius + 1, bitmap_->width()),
                          std::min(centreRow + radius + 1, bitmap_->height())});
}

void ScratchSurface::clearSpan(int row, int left, int right) {
    left = std::max(left, 0);
    right = std::min(right, bitmap_->width());
    // A span wholly outside would give subspan a negative length, which turns into a huge unsigned
    // one.
    if (row < 0 || row >= bitmap_->height() || left >= right) return;
    const auto span = bitmap_->row(row).subspan(left, right - left);
    remaining_ -= countOpaque(span);
    std::ranges::fill(span, kCleared);
}

}  // namespace quillon
