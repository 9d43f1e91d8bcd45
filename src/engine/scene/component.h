#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/scene/binding.h"
#include "engine/scene/fields.h"
#include "engine/scene/ref.h"
#include "engine/scene/routine.h"
#include "platform/geometry.h"

namespace quillon {

class Engine;
class Node;
class Store;
struct Gesture;

struct PointerEvent {
    Event kind;
    Vec2 position;
    Vec2 movement;  ///< Since the previous drag event.
};

/// A delayed or repeating call that can be cancelled. The default one is no call at all.
enum class Timer : int {};

/// A behaviour on an object. The engine calls the virtual functions; a template calls the handlers.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    Node& node() const { return *node_; }
    Engine& engine() const { return *engine_; }
    Store& store() const;
    const std::string& className() const { return className_; }
    Fields& fields() { return fields_; }
    const Fields& fields() const { return fields_; }

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is visible.
    bool running() const { return running_; }

    // Handlers

    /// Gives a name to a callable that takes nothing, a `const std::string&`, an `int` or a `Node&`.
    template <class Callable>
    void on(std::string name, Callable callable) {  // NOLINT(*-value-param): the name is moved
        addHandler(std::move(name), std::function(std::move(callable)));
    }
    template <class Self, class... Parameter>
    void on(std::string name, void (Self::*method)(Parameter...)) {
        on(std::move(name), [self = static_cast<Self*>(this), method](Parameter... argument) {
            (self->*method)(argument...);
        });
    }
    const Handler* handler(std::string_view name) const;
    /// Throws if there is no such handler.
    void call(std::string_view name, const Argument& argument = {});

    // Time. These go on while the object is hidden, and end with the component.

    Timer after(float seconds, std::function<void()> work);
    Timer every(float firstSeconds, float intervalSeconds, std::function<void()> work);
    /// A delayed call of a handler.
    Timer invoke(std::string name, float seconds);
    void cancel(Timer timer);
    void run(Routine routine);

    // Called by the engine

    /// Its template's objects all exist: read the fields and name the handlers.
    virtual void wire() {}
    /// Every component of its template is wired, so their handlers can be looked up.
    virtual void link() {}
    /// Set-up: once, before its first `update`.
    virtual void start() {}
    virtual void update() {}
    /// After the per-frame work and the delayed calls of the step.
    virtual void animate() {}
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onCue(std::string_view /*cue*/) {}
    /// Its object's collider has begun to touch another.
    virtual void onContact(Node& /*other*/) {}
    /// Pointer events come to `onPointer` if `listensTo` says so and the object is touchable.
    virtual bool listensTo(Event /*event*/) const { return false; }
    virtual void onPointer(const PointerEvent& /*event*/) {}
    virtual bool hearsGestures() const { return running(); }
    virtual void onGesture(Gesture& /*gesture*/) {}

private:
    friend class Engine;
    friend class Node;
    friend class TemplateBuilder;

    void addHandler(std::string name, Handler handler);
    void resume(const std::shared_ptr<Routine>& routine);
    /// Calls `onEnable` or `onDisable` if that is due.
    void refresh();

    Node* node_ = nullptr;
    Engine* engine_ = nullptr;
    std::string className_;
    Fields fields_;
    std::map<std::string, Handler, std::less<>> handlers_;
    bool enabled_ = true;
    bool linked_ = false;
    bool running_ = false;
    bool started_ = false;
    int timesHidden_ = 0;
};

}  // namespace quillon
