/*
 * Turns an expanded element tree into nodes and components in several passes. The whole tree is
 * made first, and each element is recorded beside what came of it; then objects are laid over
 * texts, component fields are filled, components are linked and events are bound. References with
 * '@' wait for the later passes, since they may name an object that stands further down in the
 * template. If a pass throws, the recorded objects are destroyed and the error goes on to the
 * caller. The records refer to the elements, which must therefore outlive the build.
 */
#include "engine/templates/builder.h"

#include <algorithm>
#include <map>

#include "engine/engine.h"
#include "engine/parsing.h"
#include "engine/templates/lookup.h"
#include "engine/templates/object_reader.h"
#include "engine/text_layout.h"

namespace quillon {
namespace {

/// However small it looks, a finger gets this much of anything that it can touch.
constexpr float kSmallestTargetUnits = 64;

const std::string* attribute(const Element& element, std::string_view name) {
    const auto found = element.attributes.find(name);
    return found == element.attributes.end() ? nullptr : &found->second;
}

/// "columns across down": centres the children in rows.
void arrangeInGrid(const std::string& grid, Node& parent) {
    const auto numbers = toNumbers(grid);
    // At least one column, or the divisions below would be by zero.
    if (numbers.size() != 3 || numbers[0] < 1) throw std::runtime_error("a grid is columns and two spacings");
    const int columns = static_cast<int>(numbers[0]);
    const int count = parent.childCount();
    // Rounds up: 7 children in 3 columns make (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    for (int index = 0; index < count; ++index) {
        const int row = index / columns;
        const int inRow = std::min(columns, count - row * columns);
        // Counts in half spacings from the middle of the grid. With 7 children in 3 columns, the
        // first row gets x = -2, 0, 2 and y = 2, and the lone last child gets x = 0, y = -2.
        const Vec2 cell{2 * (index % columns) - (inRow - 1), (rows - 1) - 2 * row};
        parent.child(index).layout.offset += cell * Vec2{numbers[1], numbers[2]} / 2.0F;
    }
}

void widenToTargetSize(Node& node) {
    const Vec2 scale = glm::max(glm::abs(node.scale), 0.1F);
    // Measured in the node's own units: at scale 0.5 it takes 128 of them to look 64 wide. The
    // floor of 0.1 above keeps a scale of zero from dividing by zero.
    const Vec2 missing = glm::max(kSmallestTargetUnits / scale - node.size(), 0.0F);
    // What is drawn stays where it is, whatever the pivot.
    node.layout.offset += rotated(missing * (node.layout.pivot - 0.5F) * node.scale, node.rotation);
    node.layout.extent += missing;
    // Half of the growth lies on each side: a width of 40 at scale 1 misses 24, so the margin is
    // 12.
    node.look.margin = missing / 2.0F;
}

void bindEvents(const Element& element, Node& node) {
    // The index of a name is cast to its Event, so kEventNames and the enum must keep the same
    // order.
    for (std::size_t event = 0; event < kEventNames.size(); ++event) {
        const std::string* actions = attribute(element, kEventNames.at(event));
        if (!actions) continue;
        for (Action& action : lookUpActions(*actions, node)) {
            node.bindings.push_back({static_cast<Event>(event), std::move(action)});
        }
    }
}

}  // namespace

Node& TemplateBuilder::buildObject(const Element& root, Node& parent, const std::string& name) {
    build([&] {
        Node& node = create(root, parent);
        node.isTemplateRoot = true;
        // Set before the later passes look up names, so references must use this name and not the
        // one in the template.
        if (!name.empty()) node.name = name;
    });
    // create records a node before it goes on to the children, so the first record is the root.
    return objects_.front().made;
}

void TemplateBuilder::buildScene(const Element& scene) {
    build([&] {
        // These are not marked as template roots, so a search from one of them goes on to the
        // stage and can find the others.
        for (const Element& top : scene.children) create(top, engine_.stage());
    });
}

std::unique_ptr<Node> TemplateBuilder::buildLooks(const Element& root, const Node& parent) {
    looksOnly_ = true;
    auto standIn = std::make_unique<Node>(0);
    const Transform place = parent.toStage();
    // Copied for its anchors: ObjectReader picks the usual anchor of a child by whether its parent
    // stretches. Size and place are then replaced by those that the parent has on the stage.
    standIn->layout = parent.layout;
    standIn->layout.extent = parent.size();
    standIn->layout.offset = place.position;
    standIn->rotation = place.rotation;
    standIn->scale = place.scale;
    build([&] { create(root, *standIn).isTemplateRoot = true; });
    return standIn;
}

void TemplateBuilder::build(const std::function<void()>& createRoots) {
    const auto each = [](auto& all, auto work) {
        for (auto& built : all) built.element.blame([&] { work(built.element, built.made); });
    };
    try {
        createRoots();
        // Must come before the widening below, because it may replace the extent that the widening
        // adds to.
        each(objects_, [&](const Element& element, Node& node) { placeOverText(element, node); });
        each(components_, [&](const Element& element, Component& component) { wire(element, component); });
        // A loop of its own, so that all components are wired before the first one links. Fields
        // are checked after both steps; what is still unread by then is reported as unknown.
        each(components_, [](const Element& element, Component& component) {
            component.link();
            if (const auto unread = component.fields().firstUnread()) {
                throw std::runtime_error(element.tag + " has no field " + quoted(*unread));
            }
        });
        each(objects_, [this](const Element& element, Node& node) {
            // Looks have no components, so a handler named here could not be found.
            if (!looksOnly_) bindEvents(element, node);
            if (node.touchable) widenToTargetSize(node);
        });
    } catch (...) {
        for (const auto& object : objects_) object.made.destroy();
        throw;
    }
    // All are marked before the first refresh, so no refresh meets an unmarked component of this
    // build.
    for (const auto& component : components_) component.made.linked_ = true;
    for (const auto& component : components_) component.made.refresh();
}

Node& TemplateBuilder::create(const Element& element, Node& parent) {
    if (!isObjectTag(element.tag))
        throw TemplateError(element.place + ": " + element.tag + " is not an object");
    Node& node = createObject(parent);
    // Recorded before anything is read, so that a fault in the attributes or children still gets
    // this node destroyed.
    objects_.push_back({element, node});
    element.blame([&] {
        ObjectReader(element, node, library_, engine_.platform().media).read();
        for (const Element& child : element.children) {
            if (catalog_.has(child.tag)) {
                if (!looksOnly_) createComponent(child, node);
            } else {
                create(child, node);
            }
        }
        // Both need the children to be there. The grid goes first, so that cells follow the order
        // in the template and spare objects take none.
        if (const auto* grid = attribute(element, "grid")) arrangeInGrid(*grid, node);
        if (const auto* slots = attribute(element, "slots"); slots && !looksOnly_) assignSlots(*slots, node);
    });
    return node;
}

/// What is only looked at takes no number from the objects of the scene.
Node& TemplateBuilder::createObject(Node& parent) {
    return looksOnly_ ? parent.adopt(std::make_unique<Node>(0)) : engine_.createObject(parent);
}

void TemplateBuilder::createComponent(const Element& element, Node& owner) {
    if (!element.children.empty()) throw TemplateError(element.place + ": a component has no children");
    Component& component = owner.add(catalog_.make(element.tag));
    component.engine_ = &engine_;
    component.className_ = element.tag;
    components_.push_back({element, component});
}

/// "0:question, 5:ring" gives those children those indices. The others keep their order around them, and
/// empty objects fill what is left.
void TemplateBuilder::assignSlots(const std::string& slots, Node& parent) {
    std::map<int, Node*> byIndex;
    // A copy, since the moves at the end change the paint order itself.
    std::vector<Node*> others(parent.paintOrder().begin(), parent.paintOrder().end());
    for (const std::string& slot : split(slots, ',')) {
        const auto parts = split(trimmed(slot), ':');
        if (parts.size() != 2) throw std::runtime_error("a slot is 'index:name', not " + quoted(slot));
        const auto child = std::ranges::find(others, parts[1], &Node::name);
        if (child == others.end()) throw std::runtime_error("no child " + quoted(parts[1]) + " for its slot");
        const int index = toInteger(parts[0]);
        constexpr int kHighestSlot = 99;
        // A second use of an index fails in emplace. A second use of a name has failed already, as
        // the child was erased from the others.
        if (index < 0 || index > kHighestSlot || !byIndex.emplace(index, *child).second) {
            throw std::runtime_error("slot " + parts[0] + " cannot be given");
        }
        others.erase(child);
    }

    // With three children and "0:question, 5:ring", the highest index is 5, so three spares bring
    // the count to 6.
    while (parent.childCount() <= byIndex.rbegin()->first) {
        others.push_back(&engine_.createObject(parent));
        others.back()->name = "spare";
    }
    auto other = others.begin();
    // Going upwards, each move takes a child from its index or above, so the places already
    // settled stay as they are.
    for (int index = 0; index < parent.childCount(); ++index) {
        (byIndex.contains(index) ? byIndex[index] : *other++)->moveToIndex(index);
    }
}

/// "@question: alpha[b]et" puts the object exactly on the bracketed part of that text.
void TemplateBuilder::placeOverText(const Element& element, Node& node) {
    const std::string* over = attribute(element, "over");
    if (!over) return;
    const auto colon = over->find(": ");
    const auto open = over->find('[', colon);
    const auto close = over->find(']', open);
    // One check is enough: if the colon or the opening bracket is missing, the searches after it
    // start at npos and find nothing either.
    if (close == std::string::npos)
        throw std::runtime_error("'over' is written like '@question: alpha[b]et'");

    const Node& text = lookUpObject(over->substr(0, colon), node);
    // For "@question: alpha[b]et" the three parts are "alpha", "b" and "et".
    const auto rect = locateInText(text, engine_.platform().media, over->substr(colon + 2, open - colon - 2),
                                   over->substr(open + 1, close - open - 1), over->substr(close + 1));
    if (!rect) throw std::runtime_error("no line of the text holds " + quoted(*over));
    if (!attribute(element, "size")) node.layout.extent = rect->size();
    // What 'at' has set becomes a shift from the centre of the bracketed part.
    const Vec2 nudge = node.layout.offset;
    node.setPosition(text.toStage().apply(rect->centre()) + nudge);
}

void TemplateBuilder::wire(const Element& element, Component& component) {
    Fields::Values values;
    for (const auto& [name, text] : element.attributes) {
        Fields::Value& value = values[name] = {.text = text};
        if (!text.starts_with('@')) continue;
        // "@a, @b" gives two objects. Each entry needs its own '@', or the lookup throws.
        for (const std::string& reference : split(text, ',')) {
            value.objects.emplace_back(lookUpObject(reference, component.node()));
        }
    }
    // The fields must be in place before the component's own wire runs.
    component.fields_ = Fields(std::move(values), engine_.platform().media);
    component.enabled_ = component.fields_.flag("enabled", true);
    component.wire();
}

}  // namespace quillon
