#include "platform/sdl/svg.h"

#include <sstream>

#include <SDL_image.h>

#include "platform/sdl/bands.h"
#include "platform/sdl/handles.h"

namespace quillon {
namespace {

Rect viewOf(pugi::xml_node svg) {
    std::string numbers = svg.attribute("viewBox").value();
    std::ranges::replace(numbers, ',', ' ');
    Vec2 origin{};
    Vec2 size{};
    if (std::istringstream(numbers) >> origin.x >> origin.y >> size.x >> size.y)
        return {origin, origin + size};
    return {{}, {svg.attribute("width").as_float(), svg.attribute("height").as_float()}};
}

bool hasPercentages(pugi::xml_node node) {
    for (const auto attribute : node.attributes()) {
        if (std::string_view(attribute.value()).ends_with('%')) return true;
    }
    return false;
}

pugi::xml_attribute replaceAttribute(pugi::xml_node node, const char* name) {
    node.remove_attribute(name);
    return node.append_attribute(name);
}

}  // namespace

Svg::Svg(const std::filesystem::path& file) {
    if (const auto result = document_.load_file(file.c_str()); !result) {
        throw std::runtime_error(file.string() + ": " + result.description());
    }
    view_ = viewOf(document_.child("svg"));
    if (size().x <= 0 || size().y <= 0) throw std::runtime_error(file.string() + ": the picture has no size");
}

Bitmap Svg::rasterise(PixelSize size) const {
    Bitmap bitmap(size.x, size.y);
    const auto drawBand = [&](int top, int bottom) {
        const auto levelOf = [&](int row) {
            return glm::mix(view_.min.y, view_.max.y, static_cast<double>(row) / size.y);
        };
        const std::string source = sourceShowing(
            {{view_.min.x, levelOf(top)}, {view_.max.x, levelOf(bottom)}}, {size.x, bottom - top});
        SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
        const auto band = owned(IMG_LoadTyped_RW(stream, SDL_TRUE, "SVG"));
        SDL_ConvertPixels(size.x, bottom - top, band->format->format, band->pixels, band->pitch,
                          kColourFormat, bitmap.row(top).data(),
                          static_cast<int>(bitmap.row(top).size_bytes()));
    };
    // Percentages are shares of the view, and each band has a view of its own.
    if (document_.child("svg").find_node(hasPercentages)) {
        drawBand(0, size.y);
    } else {
        inBands(size.y, std::ssize(bitmap.pixels()), drawBand);
    }
    return bitmap;
}

// SDL_image keeps a picture's proportions whatever size it is asked for, so the size goes into the source.
std::string Svg::sourceShowing(Rect view, PixelSize size) const {
    std::ostringstream viewBox;
    viewBox.precision(9);
    viewBox << view.min.x << ' ' << view.min.y << ' ' << view.size().x << ' ' << view.size().y;

    pugi::xml_document copy;
    const pugi::xml_node svg = copy.append_copy(document_.child("svg"));
    replaceAttribute(svg, "viewBox") = viewBox.str().c_str();
    replaceAttribute(svg, "width") = size.x;
    replaceAttribute(svg, "height") = size.y;
    replaceAttribute(svg, "preserveAspectRatio") = "none";

    std::ostringstream source;
    svg.print(source, "", pugi::format_raw);
    return source.str();
}

}  // namespace quillon
