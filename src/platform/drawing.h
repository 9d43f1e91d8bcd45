#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/bitmap.h"
#include "platform/geometry.h"

namespace quillon {

/// A rectangle with round corners, or an ellipse. The outline lies inside the edge.
struct Shape {
    Colour fill{};
    Colour outline{};
    float outlineWidth = 0;
    float cornerRadius = 0;
    bool oval = false;

    bool operator==(const Shape&) const = default;
};

/// A picture by resource path: "cat" from the picture pack, "art/broken-pane" from our own art, or the
/// absolute path of a PNG file.
struct Picture {
    std::string path;
    Colour tint = kWhite;  ///< Multiplies the picture's colours.
    bool stretch = false;  ///< Fills its rectangle; otherwise it keeps its proportions, centred.

    bool operator==(const Picture&) const = default;
};

inline constexpr int kRegularWeight = 600;

/// One line of text, centred in its rectangle.
struct TextLine {
    std::string text;
    float size = 0;               ///< The em, in stage units.
    int weight = kRegularWeight;  ///< 400, 500, 600 or 700.
    Colour colour{};

    bool operator==(const TextLine&) const = default;
};

/// A writable picture, stretched over its rectangle.
struct Pixels {
    std::shared_ptr<Bitmap> bitmap;
    std::uint64_t revision = 0;

    bool operator==(const Pixels&) const = default;
};

struct DrawItem {
    std::variant<Shape, Picture, TextLine, Pixels> content;
    Vec2 centre{};
    Vec2 size{};               ///< Before scaling.
    Vec2 scale{1, 1};          ///< A negative axis mirrors.
    float rotation = 0;        ///< Degrees anticlockwise about the centre, after scaling.
    float opacity = 1;         ///< 0 to 1.
    float radialFill = 1;      ///< The share that shows, clockwise from twelve o'clock.
    std::optional<Rect> clip;  ///< In stage units.

    bool operator==(const DrawItem&) const = default;
};

/// One picture of the stage, back to front. Equal lists look the same, which is how a host knows that it
/// need not draw.
using DrawList = std::vector<DrawItem>;

}  // namespace quillon
