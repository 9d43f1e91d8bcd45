/*
 * Scales the node by how far apart the first two fingers are, compared with their distance when
 * the pair was first measured. A table gives each level its smallest size and its goal; with no
 * rule or fewer than two fingers, the stored distance returns to 0, which makes the next pair
 * start afresh. Reaching the goal switches the prop off.
 */
#include "levels/props/zoom_rotate.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "shell/progress.h"

namespace quillon {
namespace {

constexpr float kFullScale = 1;

struct ZoomRule {
    int level;
    float smallest;
    /// The handler that answers at the smallest size. Without one, the goal is the full size.
    std::string_view shrunk{};
    bool vanishes = false;
};

constexpr std::array kRules{
    ZoomRule{.level = 29, .smallest = 0.2F},
    ZoomRule{.level = 121, .smallest = 0.5F, .shrunk = "Level121RightAns", .vanishes = true},
    ZoomRule{.level = 152, .smallest = 0.6F, .shrunk = "Level152RightAns"},
};

}  // namespace

void Zoom_rotate::update() {
    const auto* rule = std::ranges::find(kRules, storedLevel(store()), &ZoomRule::level);
    const auto fingers = engine().touches().all();
    if (rule == kRules.end() || fingers.size() < 2) {
        initialFingersDistance_ = 0;
        return;
    }

    const float apart = glm::distance(fingers[0].position, fingers[1].position);
    if (fingers[1].began || initialFingersDistance_ <= 0) {
        initialFingersDistance_ = apart;
        initialScale_ = node().scale.x;
        return;
    }

    // Fingers that start 100 apart at scale 1 and close to 50 give 0.5, which the rule of level
    // 152 raises to 0.6.
    const float scale =
        std::clamp(initialScale_ * apart / initialFingersDistance_, rule->smallest, kFullScale);
    node().scale = Vec2{scale};
    // With a third finger down, another pair takes over and is measured afresh.
    if (fingers[0].ended || fingers[1].ended) initialFingersDistance_ = 0;

    const bool grows = rule->shrunk.empty();
    // Exact comparison works because the clamp returns the bound itself once the scale reaches or
    // passes it.
    if (scale != (grows ? kFullScale : rule->smallest)) return;
    setEnabled(false);
    if (grows) {
        node().interactable = true;
        node().parent()->cue("grown");
    } else {
        level().call(rule->shrunk);
        if (rule->vanishes) node().hide();
    }
}

}  // namespace quillon
