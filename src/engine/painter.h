#pragma once

#include "engine/scene/node.h"
#include "platform/media.h"

namespace quillon {

/// Appends what the tree shows, back to front.
void paintTree(const Node& root, Media& media, DrawList& list);
/// The same for an object where it lies, as it would look if it were shown.
void paintAsShown(const Node& node, Media& media, DrawList& list);

}  // namespace quillon
