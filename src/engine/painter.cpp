/*
 * Walks a tree of objects and appends what they show to a draw list, parents before children and
 * so back to front. Transform, opacity and clip pass down by value, so one branch cannot affect
 * its siblings. Within an object the order is lip, shape, picture, bitmap, text, then children.
 */
#include "engine/painter.h"

#include "engine/text_layout.h"

namespace quillon {
namespace {

constexpr float kLipUnits = 6;
constexpr float kSinkUnits = 4;
constexpr float kSwitchedOffOpacity = 0.45F;

/// What an object takes from its ancestors.
struct Inherited {
    Transform transform;
    float opacity = 1;
    // In stage coordinates; none means unclipped.
    std::optional<Rect> clip;
};

class Painter {
public:
    Painter(Media& media, DrawList& list) : media_(media), list_(list) {}

    // The flag is not passed on, so hidden children of a hidden object stay out even when it is
    // painted itself.
    void paint(const Node& node, Inherited state, bool evenIfHidden = false) {
        if ((!node.active() && !evenIfHidden) || node.doomed()) return;
        state.transform = state.transform.then(node.toParent());
        state.opacity *= node.opacity * node.pose.opacity;
        if (state.opacity <= 0) return;

        const Look& look = node.look;
        const Rect drawn{node.rect().min + look.margin, node.rect().max - look.margin};
        if (look.shape && look.lip) {
            // Changes the inherited state, so the face and the children are dimmed along with the
            // lip: 0.8 becomes 0.36.
            if (!node.interactable) state.opacity *= kSwitchedOffOpacity;
            Shape lip = *look.shape;
            lip.fill = *look.lip;
            lip.outlineWidth = 0;
            // The lip is the same shape set 6 units lower and drawn first, so that only its bottom
            // edge shows.
            add(lip, {drawn.min - Vec2{0, kLipUnits}, drawn.max - Vec2{0, kLipUnits}}, state);
        }
        // Comes after the lip, which stays put while the face and the children sink by 4. At full
        // scale, 2 units of lip remain visible.
        if (node.fingersHolding > 0) state.transform.position.y -= kSinkUnits;

        if (look.shape) add(*look.shape, drawn, state).radialFill = look.radialFill;
        if (!look.picture.path.empty()) {
            DrawItem& item = add(look.picture, drawn, state);
            // Applies to this item alone; the children are not mirrored.
            item.scale *= look.mirror;
            item.radialFill = look.radialFill;
        }
        if (look.bitmap) {
            // The shares are fractions of the drawn rect: 0 is its lower corner and 1 its upper
            // one.
            const auto [from, to] = look.bitmapShare;
            add(Pixels{look.bitmap, look.bitmap->revision()},
                {glm::mix(drawn.min, drawn.max, from), glm::mix(drawn.min, drawn.max, to)}, state);
        }
        if (look.text) addText(node, state);

        // Narrowed after the object's own content, which its own clip therefore does not cut.
        if (look.clipsChildren) narrowClip(drawn, state);
        for (const Node* child : node.paintOrder()) paint(*child, state);
    }

private:
    DrawItem& add(decltype(DrawItem::content) content, Rect local, const Inherited& state) {
        return list_.emplace_back(DrawItem{.content = std::move(content),
                                           .centre = state.transform.apply(local.centre()),
                                           .size = local.size(),
                                           .scale = state.transform.scale,
                                           .rotation = state.transform.rotation,
                                           .opacity = state.opacity,
                                           .clip = state.clip});
    }

    void addText(const Node& node, const Inherited& state) {
        TextLayout layout = layOutText(node, media_);
        for (auto& [text, rect] : layout.lines) {
            // An empty line draws nothing, but the lines after it keep their places.
            if (text.empty()) continue;
            add(TextLine{std::move(text), layout.size, node.look.text->weight, node.look.text->colour}, rect,
                state);
        }
    }

    static void narrowClip(Rect local, Inherited& state) {
        const Vec2 a = state.transform.apply(local.min);
        const Vec2 b = state.transform.apply(local.max);
        // Mirroring can swap the corners: with a scale of -1, 0 to 10 becomes 0 to -10 and is
        // sorted to -10 to 0.
        Rect clip{glm::min(a, b), glm::max(a, b)};
        if (state.clip) clip = {glm::max(clip.min, state.clip->min), glm::min(clip.max, state.clip->max)};
        // Clips that do not meet give an empty rect instead of a negative one: 0 to 10 with 20 to
        // 30 ends as 20 to 20.
        state.clip = Rect{clip.min, glm::max(clip.min, clip.max)};
    }

    Media& media_;
    DrawList& list_;
};

}  // namespace

void paintTree(const Node& root, Media& media, DrawList& list) {
    Painter(media, list).paint(root, {});
}

// Starts from the parent's place on the stage, but takes neither opacity nor clip from the
// ancestors.
void paintAsShown(const Node& node, Media& media, DrawList& list) {
    const Transform around = node.parent() ? node.parent()->toStage() : Transform{};
    Painter(media, list).paint(node, {.transform = around}, true);
}

}  // namespace quillon
