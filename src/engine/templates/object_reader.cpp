/*
 * Fills one node from the attributes of its element. Each attribute is taken out of the unread
 * ones as it is used, so whatever is left at the end is refused as unknown. The order matters: the
 * look is read before the layout, which needs the text for its natural size and the picture's path
 * for its foot margin, and checks for an attribute's presence must come before it is taken.
 */
#include "engine/templates/object_reader.h"

#include <cmath>
#include <stdexcept>

#include "engine/parsing.h"
#include "engine/text_layout.h"

namespace quillon {
namespace {

/// The pictures of the pack leave this share of their height empty under their feet.
constexpr float kPackMargin = 2.0F / 32;

template <class Value>
Value choose(const std::string& word, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    for (const auto& [name, value] : choices) {
        if (name == word) return value;
    }
    throw std::runtime_error("unknown choice " + quoted(word));
}

}  // namespace

bool ObjectReader::flag(const std::string& name, bool fallback) {
    const auto text = take(name);
    return text ? toFlag(*text) : fallback;
}

float ObjectReader::number(const std::string& name, float fallback) {
    const auto text = take(name);
    return text ? toNumber(*text) : fallback;
}

void ObjectReader::read() {
    if (tag_ == "Box" || tag_ == "Oval") readShape();
    if (tag_ == "Picture") readPicture();
    // Any object may carry a text, so a Box with "text" has both a shape and a text.
    if (tag_ == "Text" || unread_.contains("text")) readText();
    readLayout();
    readBehaviour();

    const std::string& picture = node_.look.picture.path;
    // "ui/star" gives "star". Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    node_.name = take("name").value_or(picture.empty() ? tag_ : picture.substr(picture.rfind('/') + 1));
    node_.tag = take("tag").value_or("");
    node_.opacity = number("opacity", 1);
    node_.look.radialFill = number("radialFill", 1);
    node_.look.clipsChildren = flag("clip");
    // An object with 'showOn' starts hidden unless 'hidden' says otherwise, so readBehaviour must
    // have run.
    node_.setActive(!flag("hidden", !node_.showOn.empty()));

    // TemplateBuilder reads these from the element itself; they are taken here so as not to be
    // refused below.
    for (const char* forTheBuilder : {"grid", "slots", "over"}) take(forTheBuilder);
    if (!unread_.empty())
        throw std::runtime_error(tag_ + " has no attribute " + quoted(unread_.begin()->first));
}

void ObjectReader::readShape() {
    Shape shape{.cornerRadius = number("radius", 0), .oval = tag_ == "Oval"};
    if (const auto colour = take("colour")) shape.fill = library_.colour(*colour);
    if (const auto outline = take("outline")) {
        const auto parts = words(*outline);
        if (parts.size() != 2) throw std::runtime_error("an outline is a colour and a width");
        shape.outline = library_.colour(parts[0]);
        shape.outlineWidth = toNumber(parts[1]);
    }
    if (const auto lip = take("lip")) node_.look.lip = library_.colour(*lip);
    node_.look.shape = shape;
}

void ObjectReader::readPicture() {
    Picture& picture = node_.look.picture;
    picture.path = take("src").value_or("");
    // An empty path is let through, so a Picture may go without 'src'.
    if (!picture.path.empty() && !media_.hasPicture(picture.path)) {
        throw std::runtime_error("unknown picture " + quoted(picture.path));
    }
    if (const auto tint = take("tint")) picture.tint = library_.colour(*tint);
    picture.stretch = flag("stretch");
    if (const auto flip = take("flip"))
        node_.look.mirror = choose<Vec2>(*flip, {{"x", {-1, 1}}, {"y", {1, -1}}});
}

void ObjectReader::readText() {
    using enum Text::Align;
    Text text{.content = take("text").value_or("")};
    text.size = number("font", text.size);
    text.weight =
        choose<int>(take("weight").value_or("600"), {{"400", 400}, {"500", 500}, {"600", 600}, {"700", 700}});
    // The default is a palette name: without a "text" entry there, a text that gives no ink
    // throws.
    text.colour = library_.colour(take("ink").value_or("text"));
    text.align = choose<Text::Align>(take("align").value_or("centre"),
                                     {{"left", Left}, {"centre", Centre}, {"right", Right}});
    node_.look.text = text;
}

void ObjectReader::readLayout() {
    Layout& layout = node_.layout;
    node_.rotation = number("rotation", 0);
    if (const auto scale = take("scale")) node_.scale = toPoint(*scale);
    if (const auto pivot = take("pivot")) layout.pivot = toPoint(*pivot);

    const bool placed = unread_.contains("at") || unread_.contains("size") || unread_.contains("over");
    // A Group without 'at', 'size' or 'over' fills its parent. Returning here leaves 'anchor',
    // 'from' and 'stand' unread, so read refuses them beside a fill.
    if (flag("fill", tag_ == "Group" && !placed)) return layout.fillParent();

    // Inside an object that fills its parent, as a level fills the stage, places count from the bottom left.
    const Vec2 usualAnchor = node_.parent()->layout.stretches() ? Vec2{0} : Vec2{0.5F};
    const auto anchor = take("anchor");
    // Equal anchors mean that the object does not stretch, so its own children count from its
    // centre by default.
    layout.anchorMin = layout.anchorMax = anchor ? toPoint(*anchor) : usualAnchor;

    if (const auto from = take("from")) {
        // A line from 0,0 to 30,40 becomes 50 long, turned by about 53 degrees, with its offset at
        // 15,20 for a centred pivot. This replaces any 'rotation'.
        const Vec2 way = toPoint(take("to").value_or("")) - toPoint(*from);
        layout.extent = {glm::length(way), number("thickness", 8)};
        layout.offset = toPoint(*from) + way * layout.pivot.x;
        node_.rotation = glm::degrees(std::atan2(way.y, way.x));
        return;
    }
    readSize();
    if (const auto stand = take("stand")) {
        const std::string& picture = node_.look.picture.path;
        // A path without a slash is taken for a picture of the pack.
        const float margin = !picture.empty() && picture.find('/') == std::string::npos ? kPackMargin : 0;
        // Puts the feet, not the pivot, on the point. A pack picture 64 high at scale 1 with a
        // centred pivot is raised by 64 * (0.5 - 0.0625) = 28, so its empty strip of 4 lies below
        // the point.
        layout.offset =
            toPoint(*stand) + Vec2{0, layout.extent.y * node_.scale.y * (layout.pivot.y - margin)};
    } else if (const auto at = take("at")) {
        layout.offset = toPoint(*at);
    }
}

void ObjectReader::readSize() {
    if (const auto size = take("size")) {
        node_.layout.extent = toPoint(*size);
    } else if (tag_ == "Text") {
        // Needs the text that readText has stored in the look.
        node_.layout.extent = naturalSize(*node_.look.text, media_);
    } else if (tag_ != "Group" && !unread_.contains("over")) {
        throw std::runtime_error(tag_ + " needs a size");
    }
}

void ObjectReader::readBehaviour() {
    node_.touchable = flag("solid");
    for (const std::string_view event : kEventNames) {
        // Notes that the object can be touched; the actions are looked up by the builder once all
        // objects exist.
        if (take(std::string(event))) node_.touchable = true;
    }
    node_.interactable = flag("interactable", true);
    node_.showOn = take("showOn").value_or("");
    node_.hideOn = take("hideOn").value_or("");

    // The trigger comes second, so it replaces a collider if both are given. "yes" leaves the size
    // unset.
    for (const bool trigger : {false, true}) {
        if (const auto size = take(trigger ? "trigger" : "collider")) {
            node_.collider = Collider{*size == "yes" ? std::nullopt : std::optional(toPoint(*size)), trigger};
        }
    }
}

}  // namespace quillon
