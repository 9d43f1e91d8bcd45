#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/scene/node.h"

namespace quillon {

/// The visible colliders that the stroke enters, nearest first. One that it starts in is not hit.
std::vector<Node*> castRay(Node& root, Vec2 from, Vec2 to);

/// Tells components when their object's collider begins to touch another, one of the two being a trigger.
class Contacts {
public:
    void advance(const std::vector<Node*>& colliders);

private:
    std::set<std::pair<int, int>> touching_;
};

}  // namespace quillon
