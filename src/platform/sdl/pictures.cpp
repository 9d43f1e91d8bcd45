/*
 * Finds a picture's file by its path and rasterises it to fit a given room. An SVG is drawn
 * directly at the final size, while other formats are loaded whole and then resampled.
 */
#include "platform/sdl/pictures.h"

#include <system_error>

#include <SDL_image.h>

#include "platform/resources.h"
#include "platform/sdl/handles.h"
#include "platform/sdl/svg.h"

namespace quillon {
namespace {

namespace fs = std::filesystem;

// A picture of 200 by 100 in a room of 50 by 50 becomes 50 by 25, and no side falls below one
// pixel.
PixelSize fitted(Vec2 natural, PixelSize room, Pictures::Fit fit) {
    if (fit == Pictures::Fit::Stretch) return room;
    const Vec2 zoom = Vec2(room) / natural;
    return glm::max(PixelSize(glm::round(natural * std::min(zoom.x, zoom.y))), 1);
}

}  // namespace

std::optional<fs::path> Pictures::find(const std::string& path) const {
    // A bare name such as "cat" is looked up as "pack/cat".
    if (!path.starts_with('/'))
        return resources_.find(path.find('/') == std::string::npos ? "pack/" + path : path, ".svg");
    if (std::error_code absent; fs::is_regular_file(path, absent)) return path;
    return std::nullopt;
}

fs::path Pictures::fileOf(const std::string& path) const {
    const auto file = find(path);
    if (!file) throw std::runtime_error("there is no picture \"" + path + "\"");
    return *file;
}

Bitmap Pictures::rasterise(const std::string& path, PixelSize room, Fit fit) const {
    const fs::path file = fileOf(path);
    if (file.extension() == ".svg") {
        const Svg svg(file);
        return svg.rasterise(fitted(svg.size(), room, fit));
    }
    const Bitmap whole = bitmapOf(*owned(IMG_Load(file.c_str())));
    const PixelSize size = fitted({whole.width(), whole.height()}, room, fit);
    return resample(whole, size, {0, 0, size.x, size.y});
}

fs::file_time_type Pictures::version(const std::string& path) {
    std::error_code absent;
    // The error code keeps a missing file from throwing. Paths within the assets share one
    // constant version.
    return path.starts_with('/') ? fs::last_write_time(path, absent) : fs::file_time_type{};
}

}  // namespace quillon
