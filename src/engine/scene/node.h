#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/binding.h"
#include "engine/scene/component.h"
#include "engine/scene/look.h"
#include "engine/scene/ref.h"
#include "engine/scene/transform.h"

namespace quillon {

struct Collider {
    std::optional<Vec2> size;  ///< The object's drawn size unless given.
    bool trigger = false;
};

/// One object of the scene tree. It owns its children and its components.
class Node final : public Tracked {
public:
    explicit Node(int id) : id_(id) {}
    ~Node();

    std::string name;
    std::string tag;

    Layout layout;
    Vec2 scale{1, 1};
    float rotation = 0;  ///< Degrees anticlockwise.
    float opacity = 1;
    Pose pose;
    Look look;

    bool touchable = false;    ///< A finger can land on it.
    bool interactable = true;  ///< False on a button that is switched off: it takes no clicks.
    int fingersHolding = 0;
    std::vector<Binding> bindings;
    std::optional<Collider> collider;
    std::string showOn;  ///< A cue.
    std::string hideOn;  ///< A cue.
    bool isTemplateRoot = false;

    int id() const { return id_; }

    // The tree

    Node* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// Throws if there is no such child.
    Node& child(int index) const;
    /// Back to front. It differs from the order of the indices only after `moveToIndex`.
    std::span<Node* const> paintOrder() const { return paintOrder_; }
    /// The first object of that name at or below this one, or null.
    Node* find(std::string_view wanted);
    Node* findIf(const std::function<bool(const Node&)>& test);
    /// Like `find`, but throws if there is none.
    Node& named(std::string_view wanted);
    /// This object and all below it, parents first.
    void forEach(const std::function<void(Node&)>& visit);
    bool isAtOrBelow(const Node& ancestor) const;

    Node& adopt(std::unique_ptr<Node> child);
    /// Takes it out of its parent's hands.
    std::unique_ptr<Node> detach();
    /// Makes it the last child, drawn over its siblings.
    void moveToFront();
    /// Gives it another index and leaves it drawn where it is.
    void moveToIndex(int index);
    /// It goes at the end of the step, and does no more work until then.
    void destroy();
    bool doomed() const { return doomed_; }
    /// Frees what has been destroyed below it.
    void sweep();

    // Showing

    bool active() const { return active_; }
    /// Active, like all its ancestors, and not destroyed.
    bool visible() const;
    void setActive(bool active);
    void show() { setActive(true); }
    void hide() { setActive(false); }
    /// Tells this object and all below it that something has happened: see `showOn` and `Animation`.
    void cue(std::string_view cueName);

    // Place

    Vec2 size() const;
    void setSize(Vec2 wanted) { layout.extent += wanted - size(); }
    /// Its rectangle in its own space, where the pivot is the origin.
    Rect rect() const;
    Transform toParent() const;
    Transform toStage() const;
    /// Of its pivot, on the stage.
    Vec2 position() const { return toStage().position; }
    void setPosition(Vec2 onStage);
    Vec2 centre() const { return toStage().apply(rect().centre()); }

    // Content

    /// Both throw if the object carries no text.
    const std::string& text() const;
    void setText(std::string content);
    void setPicture(std::string path) { look.picture.path = std::move(path); }

    // Behaviour

    std::span<const std::unique_ptr<Component>> components() const { return components_; }
    Component& add(std::unique_ptr<Component> component);
    /// The first component that is a T, or null.
    template <class T>
    T* component() const {
        for (const auto& each : components_) {
            if (auto* found = dynamic_cast<T*>(each.get())) return found;
        }
        return nullptr;
    }
    /// Like `component`, but throws if there is none.
    template <class T>
    T& get() const {
        if (auto* found = component<T>()) return *found;
        lacks("a component that it needs");
    }
    bool isBound(Event event) const;
    /// Runs what the template has bound to the event.
    void fire(Event event);

private:
    [[noreturn]] void lacks(const std::string& what) const;
    void refreshComponents();

    int id_;
    Node* parent_ = nullptr;
    bool active_ = true;
    bool doomed_ = false;
    bool doomedBelow_ = false;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<Node*> paintOrder_;
    std::vector<std::unique_ptr<Component>> components_;
};

inline float distance(const Node& a, const Node& b) {
    return glm::distance(a.position(), b.position());
}

}  // namespace quillon
