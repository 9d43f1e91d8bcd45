/*
 * Carries out one bound action, by calling a handler on the receiver or by showing, hiding or
 * cueing the object in the argument.
 */
#include "engine/scene/binding.h"

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace quillon {

void Action::run() const {
    const auto* object = std::get_if<Ref<Node>>(&argument);
    // If the object has been destroyed, nothing happens, even for a call that would only pass it
    // on.
    if (object && !*object) return;
    switch (kind) {
        case Kind::Call:
            if (receiver) receiver->call(name, argument);
            break;
        case Kind::Show: (*object)->show(); break;
        case Kind::Hide: (*object)->hide(); break;
        case Kind::Cue: (*object)->cue(name); break;
    }
}

}  // namespace quillon
