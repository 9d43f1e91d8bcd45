#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/drawing.h"

namespace quillon {

struct Text {
    enum class Align { Left, Centre, Right };

    std::string content;
    float size = 32;
    int weight = kRegularWeight;
    Colour colour = Colour::rgb(0x000000);
    Align align = Align::Centre;
};

/// What an object shows: a shape, then a picture or a writable picture, then a text; any of them or none.
struct Look {
    std::optional<Shape> shape;
    std::optional<Colour> lip;  ///< The edge under a key, into which it sinks.
    Picture picture;            ///< None while its path is empty.
    std::shared_ptr<Bitmap> bitmap;
    Rect bitmapShare{{0, 0}, {1, 1}};  ///< The part of the rectangle that the bitmap covers.
    std::optional<Text> text;

    Vec2 mirror{1, 1};  ///< Of the picture alone.
    Vec2 margin{};      ///< How far the rectangle reaches beyond what is drawn, on each side.
    float radialFill = 1;
    bool clipsChildren = false;
};

}  // namespace quillon
