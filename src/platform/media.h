#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/drawing.h"

namespace quillon {

/// What the game needs of pictures, type and sound files without putting anything on a screen.
class Media {
public:
    virtual ~Media() = default;

    virtual bool hasPicture(const std::string& path) = 0;
    /// An SVG picture, stretched to exactly this many pixels, less the empty space around it.
    virtual Cutout rasterise(const std::string& path, int width, int height) = 0;
    /// The width of one line in stage units, as it is drawn.
    virtual float textWidth(std::string_view text, float size, int weight) = 0;
    /// The length of a clip such as "Sound/Correct Answer".
    virtual float clipSeconds(const std::string& clip) = 0;
    /// The bytes of a PNG file of the stage at one pixel a unit, drawn by the code that draws the window.
    virtual std::string encodePng(const DrawList& stage) = 0;
    /// Throws if it cannot write.
    virtual void savePng(const DrawList& stage, const std::filesystem::path& file) = 0;
};

}  // namespace quillon
