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
    Bitmap rasterise(PixelSize size) const;

private:
    std::string sourceShowing(Rect view, PixelSize size) const;

    pugi::xml_document document_;
    Rect view_;
};

}  // namespace quillon
