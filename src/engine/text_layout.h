#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "platform/media.h"

namespace quillon {

/// A text broken into lines. The rectangles are in its object's own space.
struct TextLayout {
    struct Line {
        std::string text;
        Rect rect;
    };

    float size = 0;  ///< Smaller than the text's own where it had to shrink to fit.
    std::vector<Line> lines;
};

/// Wraps the object's text to its width and shrinks it to its height.
TextLayout layOutText(const Node& node, Media& media);
/// The size of a text that is broken only where it says so.
Vec2 naturalSize(const Text& text, Media& media);
/// Where `part` lies in the first line that holds `before`, `part` and `after` in a row.
std::optional<Rect> locateInText(const Node& node, Media& media, std::string_view before,
                                 std::string_view part, std::string_view after);

}  // namespace quillon
