#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace quillon {

// Names are looked for below the object that uses them, then below its parent, and so on up to the root
// of its template. So each use of a prefab finds its own parts. Both functions throw if a name is unknown.

/// "@name", or "@self".
Node& lookUpObject(std::string_view reference, Node& from);

/// "Handler", "Handler(argument)", "@name.Handler", "show(@name)", "hide(@name)" or "cue(name)"; several
/// with semicolons between. A handler that takes an object and is given none gets `from`.
std::vector<Action> lookUpActions(std::string_view text, Node& from);

}  // namespace quillon
