#pragma once

#include <filesystem>
#include <string>

#include <pugixml.hpp>

#include "platform/sdl/raster.h"

namespace quillon {

class Svg {
public:
    /// Throws unless the file is an SVG with a viewBox, or a width and a height.
    explicit Svg(const std::filesystem::path& file);

    Vec2 size() const { return view_.size(); }
    /// Stretched to exactly this size.
    Bitmap rasterise(PixelSize size) const { return rasterise(size, {0, 0, size.x, size.y}); }
    /// The same, without the time and the memory for its empty margins.
    Cutout cutOut(PixelSize size) const;

private:
    Bitmap rasterise(PixelSize size, Bitmap::Area area) const;
    bool drawsInPieces() const;
    std::string sourceShowing(Rect view, PixelSize size) const;

    pugi::xml_document document_;
    Rect view_;
};

}  // namespace quillon
