#pragma once

#include "platform/drawing.h"

namespace quillon {

using PixelSize = glm::ivec2;

/// A shape whose measures are in pixels, anti-aliased, filling a picture of this size.
Bitmap rasteriseShape(const Shape& shape, PixelSize size);
/// The same, turned anticlockwise, in a picture that just holds it.
Bitmap rasteriseTurnedShape(const Shape& shape, PixelSize size, float degrees);

/// The picture mirrored, where it is asked to be, then turned anticlockwise about its middle, in a picture
/// that just holds it. Its pixels are mixed from those that they fall between, as in turning a texture
/// smoothly.
Bitmap turned(const Bitmap& source, float degrees, glm::bvec2 mirrored);

/// One area of what the source would be at another size.
Bitmap resample(const Bitmap& source, PixelSize size, Bitmap::Area area);

/// Clears all but a share of the picture, clockwise from twelve o'clock.
void keepSector(Bitmap& bitmap, float share);

/// The picture with a clear border of one pixel, which filtering turns into a smooth edge.
Bitmap withBorder(const Bitmap& bitmap);

/// Gives clear pixels the colour of a visible neighbour, or filtering would mix black into the edges.
void bleedEdges(Bitmap& bitmap);

}  // namespace quillon
