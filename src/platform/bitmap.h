#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/geometry.h"

namespace quillon {

/// A writable picture. Row 0 is the top one, and alpha is not premultiplied.
class Bitmap {
public:
    /// Pixels from left and top up to, but without, right and bottom.
    struct Area {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;

        bool empty() const { return left >= right || top >= bottom; }
        /// The smallest area that covers both.
        Area with(Area other) const {
            if (empty() || other.empty()) return empty() ? other : *this;
            return {std::min(left, other.left), std::min(top, other.top), std::max(right, other.right),
                    std::max(bottom, other.bottom)};
        }
    };

    Bitmap(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<Colour> pixels() { return pixels_; }
    std::span<const Colour> pixels() const { return pixels_; }
    std::span<Colour> row(int y) { return pixels().subspan(static_cast<std::size_t>(y) * width_, width_); }
    std::span<const Colour> row(int y) const {
        return pixels().subspan(static_cast<std::size_t>(y) * width_, width_);
    }

    /// Whoever writes pixels says where, so that only that area is uploaded again.
    void markChanged(Area area) {
        changes_.resize(kRememberedChanges);
        changes_[revision_++ % kRememberedChanges] = area;
    }
    /// Covers all that was marked after that revision. Each reader keeps its own place.
    Area changedSince(std::uint64_t revision) const {
        if (revision_ - revision > kRememberedChanges) return {0, 0, width_, height_};
        Area changed;
        for (; revision < revision_; ++revision)
            changed = changed.with(changes_[revision % kRememberedChanges]);
        return changed;
    }
    std::uint64_t revision() const { return revision_; }

private:
    static constexpr std::size_t kRememberedChanges = 256;

    int width_;
    int height_;
    std::vector<Colour> pixels_;
    std::vector<Area> changes_;
    std::uint64_t revision_ = 0;
};

/// All that shows of a larger picture: every pixel outside `area` is transparent.
struct Cutout {
    Bitmap bitmap;
    Bitmap::Area area;
};

}  // namespace quillon
