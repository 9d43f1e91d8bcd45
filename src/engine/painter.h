#pragma once

#include "engine/scene/node.h"
#include "platform/media.h"

namespace quillon {

/// Appends what the tree shows, back to front.
void paintTree(const Node& root, Media& media, DrawList& list);

}  // namespace quillon
