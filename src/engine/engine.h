#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/pointer.h"
#include "engine/input/recognizer.h"
#include "engine/input/touches.h"
#include "engine/physics.h"
#include "engine/scene/node.h"
#include "engine/templates/catalog.h"
#include "engine/templates/library.h"
#include "engine/timers.h"
#include "platform/platform.h"

namespace quillon {

/// A template read ahead of its placement.
struct PreparedTemplate {
    std::string path;
    std::optional<Element> root;  ///< None if it is faulty; placing it by its path then says why.
};

/// Owns the scene tree and moves it on, one fixed step at a time.
class Engine {
public:
    /// The first of `scenes` loads with the first step.
    Engine(Platform platform, Catalog catalog, std::vector<std::string> scenes);

    void step();
    void paint(DrawList& list) const;

    const Platform& platform() const { return platform_; }

    // Objects

    /// The parent of every object at the top of the scene.
    Node& stage() { return stage_; }
    /// The object tagged "MainCamera", which carries a scene's services; null if there is none.
    Node* mainCamera();
    bool hasTemplate(std::string_view path) const;
    /// Builds a template under `parent`. Its components are wired at once and set up before their first
    /// per-frame work. Throws, with file and line, if the template is faulty; nothing is left of it then.
    Node& instantiate(const std::string& path, Node& parent, const std::string& name = {});
    /// The same, for a template that `prepare` has read.
    Node& instantiate(const Element& root, Node& parent, const std::string& name = {});
    /// Reads a template before it is wanted. It throws nothing.
    PreparedTemplate prepare(const std::string& path);
    /// What a template would show under `parent` before its components have changed anything; nothing
    /// if it cannot tell.
    DrawList lookOf(const Element& root, const Node& parent);
    /// An empty object, as the last child of `parent`.
    Node& createObject(Node& parent);

    /// What is soon to be shown, for a host that draws to get ready while it has time to spare: for as
    /// long as `owner` lasts, or until it says otherwise. It is worked out when a host first asks.
    void foreshow(std::function<DrawList()> soon, const Component& owner);
    const DrawList& upcoming();

    // Scenes

    const std::string& sceneName() const { return sceneName_; }
    /// The scene loads at the start of the next step. Both throw if there is no such scene.
    void loadScene(const std::string& name);
    void loadScene(int index);
    /// For an object at the top: it outlives its scene and lies above the next.
    void keepAcrossScenes(Node& node);
    /// For what is called from outside the step: `change` runs at once within a step, and otherwise early in
    /// the next one, after its scene has loaded, so that nothing changes under the scene load's feet.
    void duringStep(std::function<void()> change);

    // Time

    Timers& timers() { return timers_; }
    double time() const { return timers_.now(); }
    /// The same in steps; a whole number while the game runs at its own pace.
    double steps() const { return timers_.steps(); }
    float frameTime() const { return kStepSeconds * timeScale_; }
    void setTimeScale(float scale) { timeScale_ = scale; }

    // Input

    const Touches& touches() const { return touches_; }
    /// The finger whose event is being handled; at other times, the primary pointer.
    Vec2 pointerPosition() const { return pointer_.eventPosition().value_or(touches_.position()); }
    /// The fingers that are down do nothing more, so that a press never carries over to what comes next.
    void disownFingers();

private:
    void switchScene();
    void startNewComponents();
    void deliverInput();
    /// Refills `components_` and `colliders_`.
    void gather();
    void gatherBelow(Node& node);
    void forEachRunning(void (Component::*work)());

    Platform platform_;
    Catalog catalog_;
    TemplateLibrary templates_;
    std::vector<std::string> scenes_;
    std::string sceneName_;
    std::optional<std::string> nextScene_;
    bool stepping_ = false;

    Timers timers_;
    float timeScale_ = 1;
    Touches touches_;
    Pointer pointer_;
    Recognizer recognizer_;
    Contacts contacts_;

    int lastId_ = 0;
    Node stage_{0};
    std::vector<Ref<Node>> kept_;
    std::function<DrawList()> foreseen_;
    std::optional<DrawList> upcoming_;
    Ref<const Component> upcomingOwner_;
    // Of the visible objects. Nothing is freed before the end of a step, so these hold within one.
    std::vector<Component*> components_;
    std::vector<Node*> colliders_;
};

}  // namespace quillon
