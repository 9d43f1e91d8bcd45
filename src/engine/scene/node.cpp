/*
 * Keeps the scene tree: who owns whom, in what order, what is visible and where it lies. Children
 * are listed twice, in `children_`, which owns them and gives the indices, and in `paintOrder_`,
 * which only points, so adding and removing must change both. Destroying only marks a node and its
 * ancestors; a later sweep from above follows the marks and frees it. Sizes and places are worked
 * out from the parents when asked for. A change of visibility is passed to the components of the
 * whole subtree.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <stdexcept>

namespace quillon {
namespace {

auto placeOf(std::vector<std::unique_ptr<Node>>& children, const Node* child) {
    return std::ranges::find(children, child, &std::unique_ptr<Node>::get);
}

}  // namespace

Node::~Node() = default;

void Node::lacks(const std::string& what) const {
    throw std::runtime_error("object '" + name + "' lacks " + what);
}

Node& Node::child(int index) const {
    if (index < 0 || index >= childCount()) lacks("a child " + std::to_string(index));
    return *children_[index];
}

Node* Node::findIf(const std::function<bool(const Node&)>& test) {
    // Skips everything below a destroyed object too, so a lookup by name can find a live object
    // while a doomed one of the same name awaits the sweep.
    if (doomed_) return nullptr;
    if (test(*this)) return this;
    for (const auto& each : children_) {
        if (Node* found = each->findIf(test)) return found;
    }
    return nullptr;
}

Node* Node::find(std::string_view wanted) {
    return findIf([wanted](const Node& node) { return node.name == wanted; });
}

Node& Node::named(std::string_view wanted) {
    Node* found = find(wanted);
    if (!found) lacks("an object named '" + std::string(wanted) + "'");
    return *found;
}

// Children appended during a visit are reached in the same pass. A visit may destroy objects,
// which only marks them, but must not detach one: the indices would shift and a sibling would be
// skipped.
void Node::forEach(const std::function<void(Node&)>& visit) {
    visit(*this);
    // By index, because a visit may add children.
    for (int index = 0; index < childCount(); ++index) children_[index]->forEach(visit);
}

bool Node::isAtOrBelow(const Node& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isAtOrBelow(ancestor));
}

Node& Node::adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    paintOrder_.push_back(child.get());
    return *children_.emplace_back(std::move(child));
}

// The object must have a parent.
std::unique_ptr<Node> Node::detach() {
    const auto place = placeOf(parent_->children_, this);
    // Ownership is taken out first, so that the erase removes an empty slot and does not delete
    // this object.
    auto self = std::move(*place);
    parent_->children_.erase(place);
    std::erase(parent_->paintOrder_, this);
    parent_ = nullptr;
    return self;
}

void Node::moveToFront() {
    // Fetched beforehand, because detaching clears `parent_`.
    Node& owner = *parent_;
    owner.adopt(detach());
}

void Node::moveToIndex(int index) {
    auto& siblings = parent_->children_;
    const auto from = placeOf(siblings, this);
    const auto to = placeOf(siblings, &parent_->child(index));
    // The siblings between the two places shift by one. From A B C D, moving B to 3 gives A C D B,
    // and moving D to 1 gives A D B C. An index out of range has already thrown in `child`.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
}

void Node::destroy() {
    doomed_ = true;
    // The sweep enters only branches that carry this mark, so it must reach all the way up.
    for (Node* above = parent_; above; above = above->parent_) above->doomedBelow_ = true;
    // Comes after the marking, so that the components find themselves invisible and stop.
    refreshComponents();
}

void Node::sweep() {
    if (!std::exchange(doomedBelow_, false)) return;
    // The pointers go first: the test reads the nodes, which the next line frees.
    std::erase_if(paintOrder_, [](const Node* node) { return node->doomed_; });
    std::erase_if(children_, [](const auto& node) { return node->doomed_; });
    for (const auto& each : children_) each->sweep();
}

bool Node::visible() const {
    return active_ && !doomed_ && (!parent_ || parent_->visible());
}

void Node::setActive(bool active) {
    // Setting the same value again must not refresh, since each refresh of a hidden component
    // counts as a hiding and would end its routines.
    if (std::exchange(active_, active) != active) refreshComponents();
}

void Node::refreshComponents() {
    forEach([](Node& node) {
        for (const auto& each : node.components_) each->refresh();
    });
}

void Node::cue(std::string_view cueName) {
    // Hidden objects are visited as well, or `showOn` could not work. An object whose two cues are
    // the same ends up hidden, and one that is shown here has its components enabled before they
    // hear the cue.
    forEach([cueName](Node& node) {
        if (node.showOn == cueName) node.show();
        if (node.hideOn == cueName) node.hide();
        for (const auto& each : node.components_) each->onCue(cueName);
    });
}

Vec2 Node::size() const {
    if (!parent_ || !layout.stretches()) return layout.extent;
    // The extent is added to the share of the parent between the anchors: with a parent 200 wide,
    // anchors at 0.25 and 0.75 and an extent of 10, the width is 110.
    return parent_->size() * (layout.anchorMax - layout.anchorMin) + layout.extent;
}

Rect Node::rect() const {
    const Vec2 whole = size();
    // A width of 100 with the pivot at 0.25 reaches from -25 to 75.
    return {-layout.pivot * whole, (1.0F - layout.pivot) * whole};
}

Transform Node::toParent() const {
    const Rect frame = parent_ ? parent_->rect() : Rect{};
    // The pivot also picks the point between the anchors. In a parent that reaches from -100 to
    // 100, anchors at 0 and 1 with the pivot at 0.25 give -50.
    const Vec2 anchor = frame.min + frame.size() * glm::mix(layout.anchorMin, layout.anchorMax, layout.pivot);
    return {anchor + layout.offset + pose.transform.position, rotation + pose.transform.rotation,
            scale * pose.transform.scale};
}

Transform Node::toStage() const {
    return parent_ ? parent_->toStage().then(toParent()) : toParent();
}

void Node::setPosition(Vec2 onStage) {
    const Vec2 wanted = parent_ ? parent_->toStage().invert(onStage) : onStage;
    // Two steps, so that the result does not depend on where the object was.
    layout.offset = {};
    // With the offset cleared, `toParent` gives the anchor plus the pose, so the object lands on
    // the wanted point even while a pose moves it.
    layout.offset = wanted - toParent().position;
}

const std::string& Node::text() const {
    if (!look.text) lacks("a text");
    return look.text->content;
}

void Node::setText(std::string content) {
    if (!look.text) lacks("a text");
    look.text->content = std::move(content);
}

Component& Node::add(std::unique_ptr<Component> component) {
    // Only the owner is set here. Until the component is also linked, a refresh does not start it.
    component->node_ = this;
    return *components_.emplace_back(std::move(component));
}

bool Node::isBound(Event event) const {
    return std::ranges::find(bindings, event, &Binding::event) != bindings.end();
}

void Node::fire(Event event) {
    // Later bindings still run if an earlier one hides or destroys this object. An action must not
    // add or remove bindings here, as the loop is walking them.
    for (const Binding& binding : bindings) {
        if (binding.event == event) binding.action.run();
    }
}

}  // namespace quillon
