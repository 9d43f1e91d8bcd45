/*
 * Turns a running headless game into one JSON object. The store is copied, the journal's entries
 * are taken, and a walk over the stage makes a flat list of objects in which each names its parent
 * by id, so that a reader can rebuild the tree. Many keys of an object are written only when they
 * apply, so a missing key means that the feature is absent or has its usual value.
 */
#include "app/headless/state.h"

#include "engine/widgets/scroll_view.h"
#include "engine/widgets/slider.h"

namespace quillon {

namespace {

using nlohmann::json;

// A null reference becomes JSON null, which keeps its position in a list.
json idOf(const Ref<Node>& node) {
    return node ? json(node->id()) : json();
}

// Fields without objects are left out, which also makes front() valid below. A list stays an array
// even with one entry: a list holding node 7 gives [7], a single reference gives 7.
json describeReferences(const Fields& fields) {
    json references = json::object();
    for (const auto& [name, value] : fields.all()) {
        if (value.objects.empty()) continue;
        json ids = json::array();
        for (const Ref<Node>& object : value.objects) ids.push_back(idOf(object));
        references[name] = value.isList ? ids : ids.front();
    }
    return references;
}

json describe(const Binding& binding) {
    const Action& action = binding.action;
    json result{{"event", kEventNames.at(static_cast<std::size_t>(binding.event))}};
    switch (action.kind) {
        case Action::Kind::Call: result["call"] = action.name; break;
        case Action::Kind::Cue: result["cue"] = action.name; break;
        case Action::Kind::Show: result["show"] = idOf(std::get<Ref<Node>>(action.argument)); break;
        case Action::Kind::Hide: result["hide"] = idOf(std::get<Ref<Node>>(action.argument)); break;
    }
    // Text and numbers go under "arg" whatever the kind of action; a node argument has already
    // been written as the id under "show" or "hide".
    if (const auto* text = std::get_if<std::string>(&action.argument)) result["arg"] = *text;
    if (const auto* number = std::get_if<int>(&action.argument)) result["arg"] = *number;
    return result;
}

void describePlace(const Node& node, json& result) {
    const Transform onStage = node.toStage();
    // A mirrored object has a negative scale, so the absolute value is taken: a width of 40 at
    // scale -2 is 80.
    const Vec2 size = glm::abs(node.size() * onStage.scale);
    result.update({{"x", onStage.position.x}, {"y", onStage.position.y}, {"w", size.x}, {"h", size.y}});
    // The centre is added only where it differs from the position.
    if (const Vec2 centre = node.centre(); centre != onStage.position) {
        result.update({{"cx", centre.x}, {"cy", centre.y}});
    }
    // glm::mod rounds down, so the result is from 0 up to 360 and -90 is written as 270.
    if (onStage.rotation != 0) result["rotation"] = glm::mod(onStage.rotation, 360.0F);
}

// Needs a node with a parent. If that parent is the root, which has none itself, "parent" is null.
json describe(const Node& node) {
    const bool atTop = node.parent()->parent() == nullptr;
    json result{{"id", node.id()},
                {"parent", atTop ? json() : json(node.parent()->id())},
                {"name", node.name},
                {"active", node.visible()}};
    describePlace(node, result);
    if (node.look.text) result["text"] = node.text();
    if (!node.look.picture.path.empty()) result["image"] = node.look.picture.path;
    if (!node.tag.empty()) result["tag"] = node.tag;
    if (node.collider) result["collider"] = true;
    if (!node.interactable) result["interactable"] = false;
    if (const auto* slider = node.component<Slider>()) result["slider"] = slider->value();
    if (const auto* view = node.component<ScrollView>())
        result["scroll"] = {view->position().x, view->position().y};

    // Widgets are skipped here. The others are listed by class name, with the objects that their
    // fields refer to.
    for (const auto& component : node.components()) {
        if (dynamic_cast<const Widget*>(component.get())) continue;
        result["components"][component->className()] = describeReferences(component->fields());
    }
    for (const Binding& binding : node.bindings) result["on"].push_back(describe(binding));
    return result;
}

}  // namespace

json takeState(HeadlessGame& game) {
    json store = json::object();
    for (const auto& entry : game.store().values()) {
        // Visiting keeps the stored type, so an int stays a JSON number and text stays a string.
        std::visit([&](const auto& value) { store[entry.first] = value; }, entry.second);
    }
    json events = json::array();
    for (const Journal::Entry& entry : game.journal.take()) {
        json& event = events.emplace_back(entry.figures);
        // Set after the figures, so "kind" and "what" win over figures of the same name.
        event.update({{"kind", entry.kind}, {"what", entry.what}});
    }
    json objects = json::array();
    game.engine().stage().forEach([&](const Node& node) {
        // The root is passed over, because describe follows the parent pointer without a check.
        if (node.parent()) objects.push_back(describe(node));
    });

    json state{{"scene", game.engine().sceneName()}};
    state["store"] = std::move(store);
    state["events"] = std::move(events);
    state["objects"] = std::move(objects);
    return state;
}

}  // namespace quillon
