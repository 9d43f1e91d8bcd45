/*
 * Builds the help card as a flat list of shapes and labels, from back to front: a veil over the
 * whole stage, the paper, two fixed lines of text, then a table of actions and keys. Stage y grows
 * upwards, so the table goes down by subtracting from y.
 */
#include "platform/desktop/controls_card.h"

#include <vector>

#include "platform/desktop/overlay_style.h"

namespace quillon {
namespace {

using namespace overlay;

constexpr Vec2 kCentre = kStageSize / 2.0F;
constexpr Vec2 kCardSize{940, 660};
constexpr float kActionLeft = 222;
constexpr float kKeysLeft = 490;
constexpr float kFirstRowY = 568;
constexpr float kRowHeight = 53;
constexpr float kNoteLineHeight = 34;
constexpr float kKeyHeight = 38;
constexpr float kKeyPadding = 13;
constexpr float kGap = 8;

// The keys follow one another on the row's own line. The first note goes to their right, and each
// further note takes a line of its own below.
struct Row {
    const char* action;
    std::vector<const char*> keys;
    std::vector<const char*> notes;
};

std::vector<Row> rows() {
    return {
        {"Tap or drag", {"Left button"}, {}},
        {"Keep a finger down", {"Right button"}, {"again on its dot to lift it"}},
        {"Pinch and twist",
         {"Ctrl"},
         {"+ drag: right to spread, left to pinch,", "or circle your starting point to twist"}},
        {"Two fingers together", {"Shift"}, {"+ drag or hold"}},
        {"Shake", {"S"}, {}},
        {"Tilt", {"Left", "Right"}, {}},
        {"Turn like a compass", {"Q", "E"}, {"hold to keep turning"}},
        {"Hold it another way",
         {"1 to 6"},
         {"1 stood up tall,  2 tall and upside down,", "3 the usual way,  4 upside down,",
          "5 face up,  6 face down"}},
    };
}

/// Both of these return the x at which the next piece of the row starts.
float addText(DrawList& list, Media& media, const TextLine& line, Vec2 left) {
    // A label is placed by its centre, so half the width is added to put its left edge at the
    // given point.
    const float width = media.textWidth(line.text, line.size, line.weight);
    list.push_back(label(line, left + Vec2{width / 2, 0}, width));
    return left.x + width + kGap;
}

float addKey(DrawList& list, Media& media, const char* name, Vec2 left) {
    const TextLine line{name, 22, kRegularWeight, kInk};
    // The cap grows with its name: text 40 wide gives 40 + 2 * 13 = 66, and the next piece starts
    // 74 further right.
    const Vec2 size{media.textWidth(line.text, line.size, line.weight) + 2 * kKeyPadding, kKeyHeight};
    const Vec2 centre = left + Vec2{size.x / 2, 0};
    // Drawn first and 4 lower, so that its bottom edge shows beneath the cap.
    list.push_back(box(centre - Vec2{0, 4}, size, kKeyEdge, 10));
    list.push_back(item(Shape{.fill = kWhite, .outline = kKeyEdge, .outlineWidth = 2, .cornerRadius = 10},
                        centre, size));
    list.push_back(label(line, centre, size.x));
    return left.x + size.x + kGap;
}

}  // namespace

DrawList controlsCard(Media& media) {
    Colour veil = kInk;
    veil.a = 200;
    DrawList list{
        box(kCentre, kStageSize, veil, 0),
        box(kCentre, kCardSize, kPaper, 32),
        label({"Your phone, with a mouse and keys", 42, kRegularWeight, kPlum}, {kCentre.x, 638},
              kCardSize.x),
        label({"Click, or press F1 or Esc, to play on", 24, kRegularWeight, kTeal}, {kCentre.x, 64},
              kCardSize.x),
    };
    float y = kFirstRowY;
    for (const Row& row : rows()) {
        addText(list, media, {row.action, 24, kRegularWeight, kInk}, {kActionLeft, y});
        float x = kKeysLeft;
        for (const char* key : row.keys) x = addKey(list, media, key, {x, y});
        for (const char* note : row.notes) {
            // The first note shares the line with the keys. The last row starts at 163, so its
            // three notes stand at 163, 129 and 95, above the closing line at 64.
            if (note != row.notes.front()) y -= kNoteLineHeight;
            addText(list, media, {note, 24, 400, kInk}, {x + kGap, y});
        }
        // Counts from the row's last note, not its first line: the pinch row at 462 has its second
        // note at 428, so the next row is at 375.
        y -= kRowHeight;
    }
    return list;
}

}  // namespace quillon
