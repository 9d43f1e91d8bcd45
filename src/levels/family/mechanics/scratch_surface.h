#pragma once

#include <memory>

#include "platform/bitmap.h"

namespace quillon {

/// A picture that a round brush clears. It counts what is left as it goes, and never the whole again.
class ScratchSurface {
public:
    explicit ScratchSurface(Bitmap picture);

    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }
    /// The pixels that are not fully transparent.
    int remaining() const { return remaining_; }
    /// With y counted from the bottom. What falls outside the picture is dropped.
    void clearDisc(int x, int y, int radius);

private:
    void clearSpan(int row, int left, int right);

    std::shared_ptr<Bitmap> bitmap_;
    int remaining_;
};

}  // namespace quillon
