/*
 * Tests turned rectangles against a stroke and against each other. The ray cast and the contact
 * check both build boxes from the nodes when they run, so they see the current place, scale and
 * rotation. Contacts are remembered as pairs of ids from one advance to the next, and only a pair
 * that was not there before is reported, to both sides.
 */
#include "engine/physics.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

namespace quillon {
namespace {

/// A collider on the stage: a turned rectangle.
struct Box {
    Vec2 centre;
    Vec2 half;
    float rotation;

    // The node must have a collider. A scale may be negative on a mirrored object, hence the
    // absolute value: a drawn size of 100 with margin 10 and scale -0.5 gives 80 * -0.5, so a half
    // size of 20.
    explicit Box(const Node& node)
        : centre(node.centre()),
          half(glm::abs(node.collider->size.value_or(node.size() - 2.0F * node.look.margin) *
                        node.toStage().scale) /
               2.0F),
          rotation(node.toStage().rotation) {}

    Vec2 toLocal(Vec2 point) const { return rotated(point - centre, -rotation); }
};

bool separatedOnAxesOf(const Box& box, const Box& other) {
    const float turn = other.rotation - box.rotation;
    const Vec2 reach =
        glm::abs(rotated({other.half.x, 0}, turn)) + glm::abs(rotated({0, other.half.y}, turn));
    const Vec2 gap = glm::abs(box.toLocal(other.centre)) - box.half - reach;
    return gap.x > 0 || gap.y > 0;
}

bool overlap(const Box& a, const Box& b) {
    // Boxes turned differently may be apart along an axis of just one of them, so both are asked.
    return !separatedOnAxesOf(a, b) && !separatedOnAxesOf(b, a);
}

/// The share of the way at which the stroke enters the box.
std::optional<float> entry(const Box& box, Vec2 from, Vec2 to) {
    const Vec2 start = box.toLocal(from);
    const Vec2 way = box.toLocal(to) - start;
    // The stroke runs from share 0 to share 1, and each axis narrows the part that lies inside.
    // From x = -3 to 1 against a half size of 1, it is inside from 0.5 to 1.
    float enters = 0;
    float leaves = 1;
    for (const int axis : {0, 1}) {
        // Parallel to these sides there is nothing to divide by: the stroke is outside them all
        // the way, or they set no limit.
        if (way[axis] == 0) {
            if (std::abs(start[axis]) > box.half[axis]) return std::nullopt;
            continue;
        }
        const float low = (-box.half[axis] - start[axis]) / way[axis];
        const float high = (box.half[axis] - start[axis]) / way[axis];
        enters = std::max(enters, std::min(low, high));
        leaves = std::min(leaves, std::max(low, high));
    }
    // `enters` stays 0 when the stroke starts inside. It exceeds `leaves` when the stroke leaves
    // one pair of sides before it enters the other.
    return enters > 0 && enters <= leaves ? std::optional(enters) : std::nullopt;
}

void report(Node& node, Node& other) {
    for (const auto& component : node.components()) {
        if (component->running()) component->onContact(other);
    }
}

}  // namespace

std::vector<Node*> castRay(Node& root, Vec2 from, Vec2 to) {
    // A multimap, because two colliders may be entered at the same share; these stay in tree
    // order.
    std::multimap<float, Node*> byDistance;
    root.forEach([&](Node& node) {
        if (!node.collider || !node.visible()) return;
        if (const auto share = entry(Box(node), from, to)) byDistance.emplace(*share, &node);
    });
    std::vector<Node*> hits;
    for (const auto& [share, node] : byDistance) hits.push_back(node);
    return hits;
}

void Contacts::advance(const std::vector<Node*>& colliders) {
    // The set is rebuilt each time, so a pair that parts or is hidden drops out and is reported
    // again when it next touches.
    const auto before = std::exchange(touching_, {});
    for (auto first = colliders.begin(); first != colliders.end(); ++first) {
        for (auto second = first + 1; second != colliders.end(); ++second) {
            Node& a = **first;
            Node& b = **second;
            if (!a.collider->trigger && !b.collider->trigger) continue;
            if (!a.visible() || !b.visible() || !overlap(Box(a), Box(b))) continue;

            // The smaller id goes first, so a pair has the same key whatever the order of the
            // list.
            const std::pair pair{std::min(a.id(), b.id()), std::max(a.id(), b.id())};
            touching_.insert(pair);
            if (before.contains(pair)) continue;
            report(a, b);
            report(b, a);
        }
    }
}

}  // namespace quillon
