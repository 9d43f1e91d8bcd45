/*
 * Turns shapes and pictures into bitmaps on the CPU, and edits bitmaps so that they filter well as
 * textures. A shape is drawn from each pixel's signed distance to its edge, which becomes a
 * coverage and then a mix of fill and outline. Resampling and turning go the other way, from each
 * pixel of the result back to the source pixels it is made of. These routes all meet in one
 * accumulator that weighs colour by alpha, so clear pixels lend no colour. Where rows are shared
 * out in bands, each band writes just its own rows.
 */
#include "platform/sdl/raster.h"

#include <cmath>
#include <numbers>

#include <glm/vec4.hpp>
#include <glm/vector_relational.hpp>

#include "platform/sdl/bands.h"

namespace quillon {
namespace {

/// Averages colours by how much of each shows.
class ColourMix {
public:
    // The colour sums are multiplied by alpha, and the fourth sum gathers alpha itself. Opaque red
    // and a clear pixel at weight 0.5 each give red 255 at alpha 128, not a darker red.
    void add(Colour colour, float weight) {
        sum_ += glm::vec4(colour.r, colour.g, colour.b, 1) * (static_cast<float>(colour.a) * weight);
    }
    Colour result() const {
        // Where nothing shows there is no colour to divide out, and the division below would be by
        // zero.
        if (sum_.a <= 0) return {};
        // The conversion cuts off fractions, so the half makes it round. Weights for one pixel
        // must add up to no more than one, or alpha would not fit its byte.
        const glm::vec<4, std::uint8_t> mean(glm::vec4(Vec3(sum_) / sum_.a, sum_.a) + 0.5F);
        return {mean.r, mean.g, mean.b, mean.a};
    }

private:
    glm::vec4 sum_{};
};

/// How much of a pixel is inside an edge, from its centre's distance outside it.
float coverage(float distance) {
    // An edge through the centre, at distance 0, covers half the pixel. From -0.5 inwards it is
    // covered whole, and from 0.5 outwards not at all.
    return std::clamp(0.5F - distance, 0.0F, 1.0F);
}

// Measures from the centre of the corner's circle, for a point in the quarter where both
// coordinates are positive. The second term counts only where both parts of `beyond` are negative,
// and there the length is zero. With half (10, 6) and radius 2, the point (10, 0) gives beyond (2,
// -4), so 2 + 0 - 2 = 0: on the edge.
float distanceOutsideBox(Vec2 point, Vec2 half, float radius) {
    const Vec2 beyond = point - half + radius;
    return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - radius;
}

/// Exact for a circle, and close near the edge of any other oval.
float distanceOutsideOval(Vec2 point, Vec2 half) {
    // `reach` is 1 on the edge, and dividing by how fast it grows there turns the excess into
    // pixels. For a circle of radius 10 and the point (12, 0), reach is 1.2 and slope 0.12, so the
    // distance is 1.2 * 0.2 / 0.12 = 2. At the very centre the slope is zero, and the shorter half
    // stands in.
    const float reach = glm::length(point / half);
    const float slope = glm::length(point / (half * half));
    return slope > 0 ? reach * (reach - 1) / slope : -std::min(half.x, half.y);
}

/// Of a point from the shape's centre, on either side of it.
float distanceOutsideShape(const Shape& shape, Vec2 point, Vec2 half, float radius) {
    point = glm::abs(point);
    return shape.oval ? distanceOutsideOval(point, half) : distanceOutsideBox(point, half, radius);
}

/// Of a pixel so far outside the shape's edge.
Colour shapeColour(const Shape& shape, float distance) {
    // Adding the outline's width moves the edge inwards, to where the fill begins. The outline
    // gets what the whole shape covers less the fill's part, so the two weights add up to the
    // shape's coverage.
    const float filled = coverage(distance + shape.outlineWidth);
    ColourMix mix;
    mix.add(shape.fill, filled);
    mix.add(shape.outline, coverage(distance) - filled);
    return mix.result();
}

/// The source pixels, along one axis, that make one pixel of the result.
struct Footprint {
    int first = 0;
    std::vector<float> weights;
};

// One footprint for each result pixel in [from, to), out of `length` in all. Shrinking 10 pixels
// to 4, index 1 has its centre at 3.75 and spans 2.5 to 5, so it starts at source pixel 2 with
// weights 0.2, 0.4 and 0.4.
std::vector<Footprint> footprints(int sourceLength, int length, int from, int to) {
    const double ratio = static_cast<double>(sourceLength) / length;
    // When enlarging, the span stays one source pixel wide, so that a result pixel near a boundary
    // still mixes both neighbours.
    const double reach = std::max(ratio, 1.0) / 2;
    std::vector<Footprint> all(to - from);
    for (int index = from; auto& footprint : all) {
        const double centre = (index++ + 0.5) * ratio;
        const double begin = std::max(centre - reach, 0.0);
        const double end = std::min<double>(centre + reach, sourceLength);
        footprint.first = static_cast<int>(begin);
        for (int pixel = footprint.first; pixel < end; ++pixel) {
            const double overlap = std::min<double>(pixel + 1, end) - std::max<double>(pixel, begin);
            // Dividing by the clipped span keeps the weights adding up to one at the picture's
            // ends too.
            footprint.weights.push_back(static_cast<float>(overlap / (end - begin)));
        }
    }
    return all;
}

Colour average(const Bitmap& source, const Footprint& across, const Footprint& down) {
    ColourMix mix;
    for (int y = down.first; const float rowWeight : down.weights) {
        const Colour* pixel = &source.row(y++)[across.first];
        for (const float weight : across.weights) mix.add(*pixel++, weight * rowWeight);
    }
    return mix.result();
}

/// Where a point falls between the centres of pixels, their mix by how near each is.
Colour between(const Bitmap& source, Vec2 point) {
    // Whole numbers are pixel centres here. Rounding down, not towards zero, keeps `near` between
    // 0 and 1 for points left of or above the first centre. Neighbours outside the source add
    // nothing, so the edge fades out.
    const glm::ivec2 corner(glm::floor(point));
    const Vec2 near = point - Vec2(corner);
    ColourMix mix;
    for (const int down : {0, 1}) {
        const int y = corner.y + down;
        if (y < 0 || y >= source.height()) continue;
        for (const int across : {0, 1}) {
            const int x = corner.x + across;
            if (x < 0 || x >= source.width()) continue;
            mix.add(source.row(y)[x], (across ? near.x : 1 - near.x) * (down ? near.y : 1 - near.y));
        }
    }
    return mix.result();
}

/// A picture that just holds something of this size turned anticlockwise, of the colours at the points of
/// the upright thing, from its middle, that its pixels fall on.
template <class ColourAt>
Bitmap turnedFrom(PixelSize size, float degrees, const ColourAt& colourAt) {
    const Vec2 cosine(std::abs(glm::cos(glm::radians(degrees))));
    const Vec2 sine(std::abs(glm::sin(glm::radians(degrees))));
    // The box around the turned rectangle: 40 by 20 turned by 30 degrees needs 44.64 by 37.32, so
    // 45 by 38.
    const PixelSize held(glm::ceil(Vec2(size) * cosine + Vec2(size.y, size.x) * sine));
    Bitmap bitmap(std::max(held.x, 1), std::max(held.y, 1));
    const Vec2 middle = Vec2(bitmap.width(), bitmap.height()) / 2.0F;
    inBands(bitmap.height(), std::ssize(bitmap.pixels()), [&](int top, int bottom) {
        for (int y = top; y < bottom; ++y) {
            for (int x = 0; Colour & pixel : bitmap.row(y)) {
                // Rows run down, so a turn that is anticlockwise on the stage is clockwise here.
                pixel = colourAt(rotated(Vec2(x++, y) + 0.5F - middle, degrees));
            }
        }
    });
    return bitmap;
}

}  // namespace

Bitmap rasteriseShape(const Shape& shape, PixelSize size) {
    const Vec2 half = Vec2(size) / 2.0F;
    // A corner's circle cannot be larger than the shorter side allows.
    const float radius = std::min({shape.cornerRadius, half.x, half.y});
    Bitmap bitmap(size.x, size.y);
    // Only the top left quarter is worked out, with the middle row and column of an odd size; the
    // rest is mirrored from it.
    for (int y = 0; 2 * y < size.y; ++y) {
        const auto row = bitmap.row(y);
        for (int x = 0; 2 * x < size.x; ++x) {
            const Vec2 point = half - Vec2(x, y) - 0.5F;
            const float distance = distanceOutsideShape(shape, point, half, radius);
            // The shape bulges outwards everywhere, so from the first pixel that is all fill to
            // its mirror image the row is all fill.
            if (coverage(distance + shape.outlineWidth) == 1) {
                std::fill(row.begin() + x, row.end() - x, shape.fill);
                break;
            }
            row[x] = row[size.x - 1 - x] = shapeColour(shape, distance);
        }
        // The middle row of an odd height is its own mirror image and must not be copied onto
        // itself.
        if (const int mirrored = size.y - 1 - y; mirrored != y)
            std::ranges::copy(row, bitmap.row(mirrored).begin());
    }
    return bitmap;
}

Bitmap resample(const Bitmap& source, PixelSize size, Bitmap::Area area) {
    // Both lists start at the area's own edge, so they are indexed by result pixel. The area needs
    // at least one row, as the first one's weights are read below.
    const auto columns = footprints(source.width(), size.x, area.left, area.right);
    const auto rows = footprints(source.height(), size.y, area.top, area.bottom);
    Bitmap result(area.right - area.left, area.bottom - area.top);
    inBands(result.height(), std::ssize(result.pixels()) * std::ssize(rows.front().weights),
            [&](int top, int bottom) {
                for (int y = top; y < bottom; ++y) {
                    std::ranges::transform(columns, result.row(y).begin(), [&](const Footprint& column) {
                        return average(source, column, rows[y]);
                    });
                }
            });
    return result;
}

Bitmap rasteriseTurnedShape(const Shape& shape, PixelSize size, float degrees) {
    const Vec2 half = Vec2(size) / 2.0F;
    const float radius = std::min({shape.cornerRadius, half.x, half.y});
    return turnedFrom(size, degrees, [&](Vec2 point) {
        return shapeColour(shape, distanceOutsideShape(shape, point, half, radius));
    });
}

Bitmap turned(const Bitmap& source, float degrees, glm::bvec2 mirrored) {
    const Vec2 half = Vec2(source.width(), source.height()) / 2.0F;
    return turnedFrom({source.width(), source.height()}, degrees, [&](Vec2 point) {
        // The point is already turned back here, so flipping it mirrors the source before the
        // turn. Adding half less 0.5 goes from the middle to pixel centres: in a width of 4, the
        // middle is 1.5.
        return between(source, glm::mix(point, -point, mirrored) + half - 0.5F);
    });
}

void keepSector(Bitmap& bitmap, float share) {
    const float angle = 2 * std::numbers::pi_v<float> * share;
    // Points clockwise past the sector's end lie on this side of it. For a share of 0.25 it is (0,
    // 1), downwards, which leaves the top right quarter.
    const Vec2 outwardsOfEnd{std::cos(angle), std::sin(angle)};
    const Vec2 half = Vec2(bitmap.width(), bitmap.height()) / 2.0F;
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; Colour & pixel : bitmap.row(y)) {
            const Vec2 point = Vec2(x++, y) + 0.5F - half;
            const float afterStart = coverage(-point.x);
            const float beforeEnd = coverage(glm::dot(point, outwardsOfEnd));
            // Up to half, a pixel must be both past the start and before the end. Beyond half
            // either is enough: 0.75 keeps the right half and the lower half.
            const float kept =
                share <= 0.5F ? std::min(afterStart, beforeEnd) : std::max(afterStart, beforeEnd);
            pixel.a = static_cast<std::uint8_t>(static_cast<float>(pixel.a) * kept);
        }
    }
}

Bitmap withBorder(const Bitmap& bitmap) {
    Bitmap bordered(bitmap.width() + 2, bitmap.height() + 2);
    // The outermost pixels are left as a new bitmap has them.
    for (int y = 0; y < bitmap.height(); ++y)
        std::ranges::copy(bitmap.row(y), bordered.row(y + 1).begin() + 1);
    return bordered;
}

// Changed pixels keep an alpha of zero, so they do not count as visible for the pixels after them,
// and colour spreads by one pixel only.
void bleedEdges(Bitmap& bitmap) {
    const auto fainter = [](Colour one, Colour other) { return one.a < other.a; };
    const int lastColumn = bitmap.width() - 1;
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto row = bitmap.row(y);
        const auto above = bitmap.row(std::max(y - 1, 0));
        const auto below = bitmap.row(std::min(y + 1, bitmap.height() - 1));
        const auto columnShows = [&](int x) { return (above[x].a | row[x].a | below[x].a) != 0; };
        for (int x = 0; x <= lastColumn; ++x) {
            if (row[x].a != 0) continue;
            // The pixel's own column is tried first, then left, then right. Within a column the
            // most opaque pixel gives the colour.
            for (const int column : {x, std::max(x - 1, 0), std::min(x + 1, lastColumn)}) {
                if (!columnShows(column)) continue;
                const Colour shown = std::max({row[column], above[column], below[column]}, fainter);
                row[x] = {shown.r, shown.g, shown.b, 0};
                break;
            }
        }
    }
}

}  // namespace quillon
