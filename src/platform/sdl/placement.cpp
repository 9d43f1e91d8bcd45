#include "platform/sdl/placement.h"

#include <cmath>

namespace quillon {
namespace {

constexpr float kRestingScalesPerUnit = 20;
constexpr float kScalesPerDoubling = 3;
constexpr float kLongestSidePixels = 8000;
constexpr float kLargestAreaInViewports = 2;

/// An item at rest has a round scale, such as 1 or 0.75, and is rasterised for just that. Any other is
/// taken to be passing, and shares the next of a few sizes with its neighbours.
float rasterScale(float scale) {
    const float steps = scale * kRestingScalesPerUnit;
    if (std::abs(steps - std::round(steps)) < 1e-4F) return scale;
    return std::exp2(std::ceil(std::log2(scale) * kScalesPerDoubling) / kScalesPerDoubling);
}

}  // namespace

Vec2 Viewport::toPixels(Vec2 point) const {
    return Vec2(pixels.x, pixels.y) + Vec2(point.x, kStageSize.y - point.y) * pixelsPerUnit();
}

SDL_Rect Viewport::toPixels(Rect rect) const {
    const PixelSize from(glm::floor(toPixels(Vec2(rect.min.x, rect.max.y)) + 0.5F));
    const PixelSize to(glm::floor(toPixels(Vec2(rect.max.x, rect.min.y)) + 0.5F));
    return {from.x, from.y, to.x - from.x, to.y - from.y};
}

Resolution Resolution::of(Vec2 size, Vec2 scale, const Viewport& viewport) {
    Vec2 zoom{rasterScale(scale.x), rasterScale(scale.y)};
    const Vec2 pixels = size * zoom * viewport.pixelsPerUnit();
    const float largestArea = kLargestAreaInViewports * static_cast<float>(viewport.area());
    zoom *= std::min({1.0F, kLongestSidePixels / std::max(pixels.x, pixels.y),
                      std::sqrt(largestArea / (pixels.x * pixels.y))});
    return {zoom * viewport.pixelsPerUnit(), scale / zoom};
}

PixelSize Resolution::toPixels(Vec2 size) const {
    return glm::max(PixelSize(glm::round(size * pixelsPerUnit)), 1);
}

}  // namespace quillon
