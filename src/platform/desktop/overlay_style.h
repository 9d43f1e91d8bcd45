/*
 * Builds DrawItems from a palette and a few helpers that all go through item(), which leaves
 * scale, rotation, opacity and clip at their defaults for the caller to change.
 */
#pragma once

#include <string>
#include <utility>

#include "platform/drawing.h"

/// The colours and pieces of what the desktop draws above the game.
namespace quillon::overlay {

inline constexpr Colour kInk = Colour::rgb(0x2B2D42);
inline constexpr Colour kPaper = Colour::rgb(0xFFF8E7);
inline constexpr Colour kPlum = Colour::rgb(0x6C4AB6);
inline constexpr Colour kSun = Colour::rgb(0xFFC43D);
inline constexpr Colour kTeal = Colour::rgb(0x12867A);
inline constexpr Colour kKeyEdge = Colour::rgb(0xE9DFC7);

inline DrawItem item(decltype(DrawItem::content) content, Vec2 centre, Vec2 size) {
    DrawItem made;
    made.content = std::move(content);
    made.centre = centre;
    made.size = size;
    return made;
}

inline DrawItem box(Vec2 centre, Vec2 size, Colour fill, float cornerRadius) {
    return item(Shape{.fill = fill, .cornerRadius = cornerRadius}, centre, size);
}

// The size is the diameter both ways: a radius of 8 gives an oval 16 by 16.
inline DrawItem disc(Vec2 centre, float radius, Colour fill, Colour outline = {}, float outlineWidth = 0) {
    return item(Shape{.fill = fill, .outline = outline, .outlineWidth = outlineWidth, .oval = true}, centre,
                Vec2{2 * radius});
}

inline DrawItem label(TextLine line, Vec2 centre, float width) {
    // The em serves as the height, so a line of size 22 gets a rectangle 22 high.
    const Vec2 size{width, line.size};
    return item(std::move(line), centre, size);
}

}  // namespace quillon::overlay
