/*
 * Decides when a component runs, looks up and calls its named handlers, and schedules its delayed
 * work. Being linked, enabled and visible are combined into one running state, whose changes call
 * `onEnable` and `onDisable`. Timers and routines go to the engine's timers with this component
 * given as owner.
 */
#include "engine/scene/component.h"

#include <stdexcept>

#include "engine/engine.h"
#include "engine/parsing.h"
#include "engine/scene/node.h"

namespace quillon {
namespace {

// Unpacks the argument for the kind of handler that was found. An argument of another kind makes
// `std::get` throw, and so does a reference whose object has gone.
struct Caller {
    const Argument& argument;

    void operator()(const std::function<void()>& handler) const { handler(); }
    void operator()(const std::function<void(const std::string&)>& handler) const {
        handler(std::get<std::string>(argument));
    }
    void operator()(const std::function<void(int)>& handler) const { handler(std::get<int>(argument)); }
    void operator()(const std::function<void(Node&)>& handler) const {
        handler(*std::get<Ref<Node>>(argument));
    }
};

}  // namespace

Store& Component::store() const {
    return engine_->platform().store;
}

void Component::setEnabled(bool enabled) {
    enabled_ = enabled;
    refresh();
}

void Component::refresh() {
    const bool visible = node_->visible();
    // Counted before the early return below, so that waiting routines notice a hiding even if the
    // component was not running.
    if (!visible) ++timesHidden_;
    const bool shouldRun = linked_ && enabled_ && visible;
    // The new state is stored before the hook runs, so a refresh from within the hook does not
    // call it a second time.
    if (std::exchange(running_, shouldRun) == shouldRun) return;
    if (shouldRun) {
        onEnable();
    } else {
        onDisable();
    }
}

void Component::addHandler(std::string name, Handler handler) {
    if (handlers_.contains(name)) throw std::logic_error("handler " + quoted(name) + " is named twice");
    handlers_.emplace(std::move(name), std::move(handler));
}

const Handler* Component::handler(std::string_view name) const {
    const auto found = handlers_.find(name);
    return found == handlers_.end() ? nullptr : &found->second;
}

void Component::call(std::string_view name, const Argument& argument) {
    const Handler* found = handler(name);
    if (!found) throw std::runtime_error(className_ + " has no handler " + quoted(name));
    std::visit(Caller{argument}, *found);
}

Timer Component::after(float seconds, std::function<void()> work) {
    return engine_->timers().add(*this, seconds, 0, std::move(work));
}

Timer Component::every(float firstSeconds, float intervalSeconds, std::function<void()> work) {
    return engine_->timers().add(*this, firstSeconds, intervalSeconds, std::move(work));
}

Timer Component::invoke(std::string name, float seconds) {
    // The name is looked up when the time comes, so an unknown one throws then and not here. No
    // argument is passed, so the handler must take none.
    return after(seconds, [this, name = std::move(name)] { call(name); });
}

void Component::cancel(Timer timer) {
    engine_->timers().cancel(timer);
}

void Component::run(Routine routine) {
    // The first step runs at once. The routine is shared because each waiting callback must keep
    // it alive and `std::function` needs something it can copy.
    resume(std::make_shared<Routine>(std::move(routine)));
}

void Component::resume(const std::shared_ptr<Routine>& routine) {
    if (!routine->resume()) return;
    // The count is read after the step, so a step that hides its own object does not stop the
    // routine. Being hidden during the wait does, and for good: showing the object again does not
    // bring the routine back.
    auto next = [this, routine, hiddenBefore = timesHidden_] {
        if (timesHidden_ == hiddenBefore) resume(routine);
    };
    if (routine->wait().untilEndOfFrame) {
        engine_->timers().addEndOfFrame(*this, std::move(next));
    } else {
        after(routine->wait().seconds, std::move(next));
    }
}

}  // namespace quillon
