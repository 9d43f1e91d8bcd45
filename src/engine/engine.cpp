/*
 * Runs the game one fixed step at a time. A step first moves the clock and switches scene if one
 * was asked for, then delivers reports and input, updates and animates the components, and last
 * frees what was destroyed and commits the store. Work on components goes through flat lists of
 * raw pointers that gather refills from the tree, so they must be refilled after a sweep and
 * before their next use. Templates become objects through a builder, and requests from outside a
 * step wait for the next one.
 */
#include "engine/engine.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/painter.h"
#include "engine/parsing.h"
#include "engine/templates/builder.h"
#include "platform/reports.h"
#include "platform/resources.h"
#include "platform/store.h"

namespace quillon {

// The initialisers run in the order of declaration, and the later ones read the members because
// the parameters have been moved from by then. An empty scene list throws std::out_of_range here.
Engine::Engine(Platform platform, Catalog catalog, std::vector<std::string> scenes)
    : platform_(platform),
      catalog_(std::move(catalog)),
      templates_(platform.resources, catalog_),
      scenes_(std::move(scenes)),
      nextScene_(scenes_.at(0)) {
    stage_.layout.fillParent({}, kStageSize);
    stage_.isTemplateRoot = true;
}

void Engine::step() {
    // Cleared however the step ends.
    stepping_ = true;
    const struct Stepping {
        bool& flag;
        ~Stepping() { flag = false; }
    } stepping{stepping_};
    timers_.advance(timeScale_);
    // A report finds the new scene set up, not the old one on its way out.
    if (nextScene_) switchScene();
    // Changes that duringStep posted run here, with stepping_ set, so a nested duringStep runs at
    // once instead of waiting another step.
    platform_.reports.deliver();
    // This also refills the lists, whose pointers may date from before the sweep that ended the
    // last step.
    startNewComponents();
    deliverInput();
    contacts_.advance(colliders_);
    forEachRunning(&Component::update);
    timers_.runDue();
    // What this step has created or shown is set up before it is first seen.
    startNewComponents();
    forEachRunning(&Component::animate);
    // Freeing waits until both passes over the raw pointers are done.
    stage_.sweep();
    timers_.runEndOfFrame();
    platform_.store.commit();
}

void Engine::paint(DrawList& list) const {
    paintTree(stage_, platform_.media, list);
}

void Engine::gather() {
    components_.clear();
    colliders_.clear();
    gatherBelow(stage_);
}

// Parents come before their children, so they also update first. An inactive or doomed object
// hides everything below it from both lists.
void Engine::gatherBelow(Node& node) {
    if (!node.active() || node.doomed()) return;
    for (const auto& component : node.components()) components_.push_back(component.get());
    if (node.collider) colliders_.push_back(&node);
    for (int index = 0; index < node.childCount(); ++index) gatherBelow(node.child(index));
}

// The state is checked again for each component, because one called earlier may have switched off
// or destroyed a later one. One that was switched on during the pass but not yet set up is skipped
// until startNewComponents has seen it.
void Engine::forEachRunning(void (Component::*work)()) {
    for (Component* component : components_) {
        if (component->running() && component->started_) (component->*work)();
    }
}

void Engine::startNewComponents() {
    // A set-up may place or show further objects.
    for (bool startedAny = true; std::exchange(startedAny, false);) {
        // If starting A creates B, the first pass starts A, the second finds and starts B, and the
        // third starts nothing and ends the loop.
        gather();
        for (Component* component : components_) {
            // The mark is set before start is called, so no component starts twice. One that is
            // not running keeps its mark unset and starts when it first runs.
            if (!component->running() || std::exchange(component->started_, true)) continue;
            component->start();
            startedAny = true;
        }
    }
}

void Engine::deliverInput() {
    // The touches must move on first, since the pointer and the recognizer both read this step's
    // state from them.
    touches_.advance(platform_.device.takeFingerEvents());
    pointer_.deliver(touches_, stage_);
    for (Gesture& gesture : recognizer_.advance(touches_, stage_)) {
        for (Component* component : components_) {
            if (component->hearsGestures()) component->onGesture(gesture);
        }
    }
}

void Engine::disownFingers() {
    touches_.disown();
    pointer_.reset();
    recognizer_.reset();
    platform_.device.letGo();
}

Node* Engine::mainCamera() {
    return stage_.findIf([](const Node& node) { return node.tag == "MainCamera"; });
}

bool Engine::hasTemplate(std::string_view path) const {
    return platform_.resources.find(path, ".xml").has_value();
}

// Ids count up from 1; 0 belongs to the stage.
Node& Engine::createObject(Node& parent) {
    return parent.adopt(std::make_unique<Node>(++lastId_));
}

Node& Engine::instantiate(const std::string& path, Node& parent, const std::string& name) {
    return instantiate(templates_.expand(path), parent, name);
}

Node& Engine::instantiate(const Element& root, Node& parent, const std::string& name) {
    return TemplateBuilder(*this, catalog_, templates_).buildObject(root, parent, name);
}

// A fault is reported where the template is placed, as if it had never been prepared.
PreparedTemplate Engine::prepare(const std::string& path) {
    PreparedTemplate prepared{.path = path};
    try {
        prepared.root = templates_.expand(path);
    } catch (const std::runtime_error&) {
        prepared.root.reset();
    }
    return prepared;
}

DrawList Engine::lookOf(const Element& root, const Node& parent) {
    DrawList look;
    try {
        paintTree(*TemplateBuilder(*this, catalog_, templates_).buildLooks(root, parent), platform_.media,
                  look);
    } catch (const std::runtime_error&) {
        // Painting may have failed halfway, and a partial look is not to be shown.
        look.clear();
    }
    return look;
}

void Engine::foreshow(std::function<DrawList()> soon, const Component& owner) {
    foreseen_ = std::move(soon);
    // Drops the list worked out for the previous callback, which upcoming would otherwise go on
    // returning.
    upcoming_.reset();
    upcomingOwner_ = owner;
}

const DrawList& Engine::upcoming() {
    static const DrawList kNothing;
    if (!upcomingOwner_ || !foreseen_) return kNothing;
    // Worked out once and kept until the next foreshow, so asking again costs nothing.
    if (!upcoming_) upcoming_ = foreseen_();
    return *upcoming_;
}

void Engine::loadScene(const std::string& name) {
    if (std::ranges::find(scenes_, name) == scenes_.end())
        throw std::runtime_error("no scene " + quoted(name));
    // A later request in the same step replaces this one.
    nextScene_ = name;
}

void Engine::loadScene(int index) {
    if (index < 0 || index >= std::ssize(scenes_))
        throw std::runtime_error("no scene " + std::to_string(index));
    nextScene_ = scenes_[index];
}

void Engine::keepAcrossScenes(Node& node) {
    kept_.emplace_back(node);
}

void Engine::duringStep(std::function<void()> change) {
    if (stepping_) return change();
    platform_.reports.post(std::move(change));
}

void Engine::switchScene() {
    // The request is taken before anything is built, so a component that asks for another scene
    // while this one starts gets it in the next step.
    const std::string name = *std::exchange(nextScene_, std::nullopt);
    // A faulty scene throws here, while the old one is still whole.
    const Element scene = templates_.expand("scenes/" + name);

    for (Node* top : stage_.paintOrder()) {
        if (std::ranges::find(kept_, top, &Ref<Node>::get) == kept_.end()) top->destroy();
    }
    stage_.sweep();
    // After the sweep, which frees what was kept but destroyed before the step.
    std::erase_if(kept_, [](const Ref<Node>& node) { return !node; });
    // The first scene has no press to inherit.
    if (!sceneName_.empty()) disownFingers();

    sceneName_ = name;
    TemplateBuilder(*this, catalog_, templates_).buildScene(scene);
    // Moved in the order they were kept, so the last one kept ends up on top.
    for (const Ref<Node>& node : kept_) node->moveToFront();
    startNewComponents();
}

}  // namespace quillon
