/*
 * Turns the names written in templates into nodes, and action texts into Action values bound to a
 * receiver. Each action is split into a name and an optional argument; the built-in names are
 * tried first, then the handlers of components. An unknown object or handler throws, while the
 * name of a cue is taken as written.
 */
#include "engine/templates/lookup.h"

#include <stdexcept>

#include "engine/parsing.h"

namespace quillon {
namespace {

Node& templateRoot(Node& node) {
    // The node or one of its ancestors must be marked, as the climb has no other end.
    return node.isTemplateRoot ? node : templateRoot(*node.parent());
}

Node* searchOutwards(Node& from, const std::function<bool(const Node&)>& test) {
    // Each step up searches a larger subtree, so the nearest match wins, and the same name can
    // mean different objects to different users.
    if (Node* found = from.findIf(test)) return found;
    return from.isTemplateRoot ? nullptr : searchOutwards(*from.parent(), test);
}

Component* receiverOn(const Node& node, std::string_view handler) {
    // If several components have the handler, the first one gets the call.
    for (const auto& component : node.components()) {
        if (component->handler(handler)) return component.get();
    }
    return nullptr;
}

Argument argumentFor(const Handler& handler, const std::optional<std::string>& written, Node& from) {
    if (std::holds_alternative<std::function<void(Node&)>>(handler)) {
        return Ref<Node>(lookUpObject(written.value_or("@self"), from));
    }
    const bool takesNothing = std::holds_alternative<std::function<void()>>(handler);
    // Equal in both bad cases: an argument that is not wanted, and one that is missing.
    if (takesNothing == written.has_value()) {
        throw std::runtime_error(takesNothing ? "the handler takes no argument"
                                              : "the handler needs an argument");
    }
    if (takesNothing) return {};
    if (std::holds_alternative<std::function<void(int)>>(handler)) return toInteger(*written);
    return *written;
}

Action lookUpAction(std::string_view text, Node& from) {
    std::string name(text);
    std::optional<std::string> argument;
    if (const auto open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
        name = text.substr(0, open);
        // For "show(@a)" this is substr(5, 2), "@a". "Name()" has an empty argument, which is not
        // the same as none.
        argument = text.substr(open + 1, text.size() - open - 2);
    }
    if (name == "show" || name == "hide") {
        return {.kind = name == "show" ? Action::Kind::Show : Action::Kind::Hide,
                .argument = Ref<Node>(lookUpObject(argument.value_or("@self"), from))};
    }
    // A cue without a name falls through and is looked up as a handler.
    if (name == "cue" && argument && !argument->empty()) {
        return {.kind = Action::Kind::Cue, .name = *argument, .argument = Ref<Node>(templateRoot(from))};
    }

    Node* owner = nullptr;
    // The argument is already cut off, so a dot in "Set(0.5)" does not count.
    if (const auto dot = name.rfind('.'); dot != std::string::npos) {
        owner = &lookUpObject(name.substr(0, dot), from);
        name.erase(0, dot + 1);
    } else {
        owner = searchOutwards(from, [&](const Node& node) { return receiverOn(node, name) != nullptr; });
    }
    Component* receiver = owner ? receiverOn(*owner, name) : nullptr;
    if (!receiver) throw std::runtime_error("unknown handler " + quoted(name));
    return {.name = name,
            .receiver = receiver,
            .argument = argumentFor(*receiver->handler(name), argument, from)};
}

}  // namespace

Node& lookUpObject(std::string_view reference, Node& from) {
    reference = trimmed(reference);
    if (reference == "@self") return from;
    Node* found = nullptr;
    if (reference.starts_with('@')) {
        found = searchOutwards(from,
                               [name = reference.substr(1)](const Node& node) { return node.name == name; });
    }
    // A reference without '@' ends here too.
    if (!found) throw std::runtime_error("unknown object " + quoted(reference));
    return *found;
}

std::vector<Action> lookUpActions(std::string_view text, Node& from) {
    std::vector<Action> actions;
    for (const std::string& each : split(text, ';')) {
        // Skipping blanks allows a semicolon at the end.
        if (!trimmed(each).empty()) actions.push_back(lookUpAction(trimmed(each), from));
    }
    return actions;
}

}  // namespace quillon
