/*
 * Breaks a text into lines, shrinks it to fit the object's rectangle and gives each line a
 * rectangle of its own. layOutText() wraps anew at each size it tries, since a smaller font also
 * moves the breaks. locateInText() lays the text out again through the same function, so its
 * answer matches those lines. Line widths come from Media at the size and weight in use.
 */
#include "engine/text_layout.h"

#include <algorithm>

#include "engine/parsing.h"

namespace quillon {
namespace {

constexpr float kLineHeight = 1.22F;
// Shrinking stops before it goes below this: 25 becomes 23 and no less, and a text set at 20 keeps
// its size.
constexpr float kSmallestSize = 22;
constexpr float kShrinkStep = 2;
/// Spares a text that was measured for its own rectangle from rounding.
constexpr float kSlackUnits = 1;

// Greedy: each line takes as many words as fit. A word too wide for the width still gets a line to
// itself, and layOutText() then notices that it sticks out.
std::vector<std::string> wrap(const Text& text, float size, float width, Media& media) {
    const auto fits = [&](std::string_view line) {
        return media.textWidth(line, size, text.weight) <= width + kSlackUnits;
    };
    std::vector<std::string> lines;
    for (const std::string& paragraph : split(text.content, '\n')) {
        std::string_view rest = paragraph;
        while (!fits(rest)) {
            auto end = rest.find(' ', 1);
            if (end == std::string_view::npos) break;
            for (auto next = end; next != std::string_view::npos && fits(rest.substr(0, next));
                 next = rest.find(' ', next + 1)) {
                end = next;
            }
            lines.emplace_back(rest.substr(0, end));
            rest.remove_prefix(end + 1);
        }
        lines.emplace_back(rest);
    }
    return lines;
}

}  // namespace

TextLayout layOutText(const Node& node, Media& media) {
    const Text& text = *node.look.text;
    const Rect frame{node.rect().min + node.look.margin, node.rect().max - node.look.margin};

    TextLayout layout{.size = text.size};
    const auto widthOf = [&](const std::string& line) {
        return media.textWidth(line, layout.size, text.weight);
    };
    auto lines = wrap(text, layout.size, frame.size().x, media);
    const auto overflows = [&] {
        const float height = static_cast<float>(lines.size()) * layout.size * kLineHeight;
        // The height counts only from two lines on. At size 30 two lines need 73.2 units; a frame
        // 70 high allows 71, so the text goes to 28, where two lines need 68.3.
        return (lines.size() > 1 && height > frame.size().y + kSlackUnits) ||
               std::ranges::any_of(lines,
                                   [&](auto& line) { return widthOf(line) > frame.size().x + kSlackUnits; });
    };
    while (layout.size - kShrinkStep >= kSmallestSize && overflows()) {
        layout.size -= kShrinkStep;
        lines = wrap(text, layout.size, frame.size().x, media);
    }

    const float lineHeight = layout.size * kLineHeight;
    // y points up, so the block starts half its height above the centre and top falls line by
    // line.
    float top = frame.centre().y + static_cast<float>(lines.size()) * lineHeight / 2;
    for (std::string& line : lines) {
        const float width = widthOf(line);
        float left = frame.centre().x - width / 2;
        if (text.align == Text::Align::Left) left = frame.min.x;
        if (text.align == Text::Align::Right) left = frame.max.x - width;
        layout.lines.push_back({std::move(line), {{left, top - lineHeight}, {left + width, top}}});
        top -= lineHeight;
    }
    return layout;
}

Vec2 naturalSize(const Text& text, Media& media) {
    Vec2 size{};
    for (const std::string& line : split(text.content, '\n')) {
        size.x = std::max(size.x, media.textWidth(line, text.size, text.weight));
        size.y += text.size * kLineHeight;
    }
    return size;
}

std::optional<Rect> locateInText(const Node& node, Media& media, std::string_view before,
                                 std::string_view part, std::string_view after) {
    if (!node.look.text) return std::nullopt;
    const TextLayout layout = layOutText(node, media);
    const auto widthOf = [&](std::string_view text) {
        return media.textWidth(text, layout.size, node.look.text->weight);
    };
    const std::string wanted = std::string(before).append(part).append(after);
    for (const auto& [text, rect] : layout.lines) {
        // The three parts must lie in one line; a match that the wrapping split is passed over.
        const auto at = text.find(wanted);
        if (at == std::string::npos) continue;
        // From its right end, so that the kerning before it counts.
        const float right = rect.min.x + widthOf(text.substr(0, at + before.size() + part.size()));
        return Rect{{right - widthOf(part), rect.min.y}, {right, rect.max.y}};
    }
    return std::nullopt;
}

}  // namespace quillon
