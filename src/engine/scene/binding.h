#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/scene/ref.h"

namespace quillon {

class Component;
class Node;

enum class Event { Click, Down, Up, Drag, Drop, Toggle };
inline constexpr std::array<std::string_view, 6> kEventNames{"click", "down", "up", "drag", "drop", "toggle"};

/// A handler takes nothing, a text, a number or an object.
using Handler = std::variant<std::function<void()>, std::function<void(const std::string&)>,
                             std::function<void(int)>, std::function<void(Node&)>>;
using Argument = std::variant<std::monostate, std::string, int, Ref<Node>>;

/// One thing that a template asks for when an event comes.
struct Action {
    enum class Kind { Call, Show, Hide, Cue };

    Kind kind = Kind::Call;
    std::string name{};  ///< Of the handler or the cue.
    Ref<Component> receiver{};
    Argument argument{};  ///< The handler's argument, or the object to show, hide or cue.

    void run() const;
};

struct Binding {
    Event event;
    Action action;
};

}  // namespace quillon
