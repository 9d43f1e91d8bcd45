/*
 * Loads an SVG file and rasterises the whole or an area of it through SDL_image. For each band of
 * rows the document is written out again with its view narrowed to that band, then loaded as a
 * picture and converted into the bitmap's rows. Cutting out first draws a small sketch to find
 * where anything shows, then draws just that area at full size. A picture that cannot be split is
 * drawn in one go.
 */
#include "platform/sdl/svg.h"

#include <sstream>

#include <SDL_image.h>

#include "platform/sdl/bands.h"
#include "platform/sdl/handles.h"

namespace quillon {
namespace {

Rect viewOf(pugi::xml_node svg) {
    std::string numbers = svg.attribute("viewBox").value();
    // The numbers may be separated by commas, which the stream would stop at.
    std::ranges::replace(numbers, ',', ' ');
    Vec2 origin{};
    Vec2 size{};
    if (std::istringstream(numbers) >> origin.x >> origin.y >> size.x >> size.y)
        return {origin, origin + size};
    // Without four readable numbers the view is the width and height from the origin. A missing
    // attribute counts as zero, which the constructor refuses.
    return {{}, {svg.attribute("width").as_float(), svg.attribute("height").as_float()}};
}

bool hasPercentages(pugi::xml_node node) {
    for (const auto attribute : node.attributes()) {
        if (std::string_view(attribute.value()).ends_with('%')) return true;
    }
    return false;
}

pugi::xml_attribute replaceAttribute(pugi::xml_node node, const char* name) {
    // Removing first means that the attribute is there once, whether or not the picture had it.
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

// Percentages are shares of the view, and each piece has a view of its own.
bool Svg::drawsInPieces() const {
    // The search covers what is below the root, not the root itself, whose own width and height
    // are replaced for each piece anyway.
    return !document_.child("svg").find_node(hasPercentages);
}

Cutout Svg::cutOut(PixelSize size) const {
    Bitmap::Area area{0, 0, size.x, size.y};
    if (drawsInPieces()) {
        // A rough sketch tells where there is anything to draw.
        constexpr int kCell = 16;
        // Rounds up, so that a last, partial cell gets a pixel too: 100 pixels make 7 cells.
        const Bitmap sketch = rasterise((size + kCell - 1) / kCell);
        Bitmap::Area cells;
        for (int y = 0; y < sketch.height(); ++y) {
            for (int x = 0; x < sketch.width(); ++x) {
                // Each cell takes its neighbours along, as the sketch is coarse. Cell 3 claims
                // cells 2 to 4, which are pixels 32 up to 80.
                if (sketch.row(y)[x].a != 0) cells = cells.with({x - 1, y - 1, x + 2, y + 2});
            }
        }
        // If the sketch shows nothing the whole area stays, so what is too faint for it is still
        // drawn.
        if (!cells.empty()) {
            area = {std::max(cells.left * kCell, 0), std::max(cells.top * kCell, 0),
                    std::min(cells.right * kCell, size.x), std::min(cells.bottom * kCell, size.y)};
        }
    }
    return {rasterise(size, area), area};
}

Bitmap Svg::rasterise(PixelSize size, Bitmap::Area area) const {
    Bitmap bitmap(area.right - area.left, area.bottom - area.top);
    const auto inView = [&](int x, int y) {
        // Pixel 50 of 200 in a view from 0 to 24 is at 6.
        return glm::mix(view_.min, view_.max, glm::dvec2(x, y) / glm::dvec2(size));
    };
    const auto drawBand = [&](int top, int bottom) {
        const Rect view{inView(area.left, area.top + top), inView(area.right, area.top + bottom)};
        const std::string source = sourceShowing(view, {bitmap.width(), bottom - top});
        // The stream only points into `source`, which must live until the picture is loaded.
        // Loading closes the stream.
        SDL_RWops* stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
        const auto band = owned(IMG_LoadTyped_RW(stream, SDL_TRUE, "SVG"));
        SDL_ConvertPixels(bitmap.width(), bottom - top, band->format->format, band->pixels, band->pitch,
                          kColourFormat, bitmap.row(top).data(),
                          static_cast<int>(bitmap.row(top).size_bytes()));
    };
    if (drawsInPieces()) {
        inBands(bitmap.height(), std::ssize(bitmap.pixels()), drawBand);
    } else {
        drawBand(0, bitmap.height());
    }
    return bitmap;
}

// SDL_image keeps a picture's proportions whatever size it is asked for, so the size goes into the source.
std::string Svg::sourceShowing(Rect view, PixelSize size) const {
    std::ostringstream viewBox;
    // The default of six digits could shift the bands of a large view against each other.
    viewBox.precision(9);
    viewBox << view.min.x << ' ' << view.min.y << ' ' << view.size().x << ' ' << view.size().y;

    pugi::xml_document copy;
    // The changes go into a copy, since the bands all read the same document.
    const pugi::xml_node svg = copy.append_copy(document_.child("svg"));
    replaceAttribute(svg, "viewBox") = viewBox.str().c_str();
    replaceAttribute(svg, "width") = size.x;
    replaceAttribute(svg, "height") = size.y;
    // Stretches the view to exactly the size asked for, so that neighbouring bands meet.
    replaceAttribute(svg, "preserveAspectRatio") = "none";

    std::ostringstream source;
    svg.print(source, "", pugi::format_raw);
    return source.str();
}

}  // namespace quillon
