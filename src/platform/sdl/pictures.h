#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/sdl/raster.h"

namespace quillon {

class Resources;

/// Finds and rasterises pictures by the paths that a Picture holds.
class Pictures {
public:
    enum class Fit { Stretch, KeepProportions };

    explicit Pictures(const Resources& resources) : resources_(resources) {}

    std::optional<std::filesystem::path> find(const std::string& path) const;
    /// Like `find`, but throws if there is no such picture.
    std::filesystem::path fileOf(const std::string& path) const;
    /// As large as fits into `room`. Throws if the picture is missing or cannot be read.
    Bitmap rasterise(const std::string& path, PixelSize room, Fit fit) const;
    /// Changes when a file outside the assets, such as a screenshot, is written again.
    static std::filesystem::file_time_type version(const std::string& path);

private:
    const Resources& resources_;
};

}  // namespace quillon
