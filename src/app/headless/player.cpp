/*
 * Plays the headless game as a hand would, finding things by description and touching them through
 * the simulated device. locate turns a description into a point, with the help of find and see.
 * The gestures move their fingers a little at a time and step the game in between, so that it
 * meets the whole path and not just its ends. One-finger paths go through slide, and two-finger
 * ones hand twoFingers a function that places both fingers.
 */
#include "app/headless/player.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/parsing.h"

namespace quillon {

namespace {

constexpr float kHandUnitsPerStep = 20;
// A minute of the game's own time, however fast the steps are run.
constexpr int kPatienceSteps = 60 * kStepsPerSecond;

// Anything but two numbers gives nothing instead of an error, so that locate can go on to read it
// as a name.
std::optional<Vec2> parsePoint(std::string_view text) {
    const auto parts = split(text, ',');
    if (parts.size() != 2) return std::nullopt;
    const auto x = parseNumber<float>(parts[0]);
    const auto y = parseNumber<float>(parts[1]);
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
}

int stepsFor(float length, float perStep) {
    constexpr float kMostSteps = 10'000;
    // A length of 50 at 20 a step takes 3 steps. A length of zero still takes one, which keeps
    // share from dividing by zero, and a negative one counts by its size, as when a pinch closes.
    return static_cast<int>(std::clamp(std::ceil(std::abs(length) / perStep), 1.0F, kMostSteps));
}

float share(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

std::vector<Node*> visibleBelow(Node& root, const std::function<bool(const Node&)>& test) {
    std::vector<Node*> found;
    root.forEach([&](Node& node) {
        if (test(node) && node.visible()) found.push_back(&node);
    });
    return found;
}

}  // namespace

// Reads panel/ok#2 as the second ok below whatever panel leads to. The last slash divides, so the
// part before it may be a path with numbers of its own. A slash or # at the very start belongs to
// the name.
Node* Player::see(std::string_view description) const {
    Node& stage = game_.engine().stage();
    Node* root = &stage;
    std::string_view name = description;
    if (const auto slash = name.rfind('/'); slash != std::string_view::npos && slash > 0) {
        root = see(name.substr(0, slash));
        if (!root) return nullptr;
        name.remove_prefix(slash + 1);
    }
    std::optional<std::size_t> ordinal;
    if (const auto hash = name.rfind('#'); hash != std::string_view::npos && hash > 0) {
        ordinal = toInteger(name.substr(hash + 1));
        name = name.substr(0, hash);
    }

    // Names go first; the text on show is compared when no visible node has the name.
    auto found = visibleBelow(*root, [&](const Node& node) { return node.name == name; });
    if (found.empty())
        found = visibleBelow(*root, [&](const Node& node) { return node.look.text && node.text() == name; });
    // Numbers count from one, so 0 or a number past the last match finds nothing.
    if (ordinal) return *ordinal >= 1 && *ordinal <= found.size() ? found[*ordinal - 1] : nullptr;
    // Without a number, a node that a tap at its centre would reach is preferred. If they are all
    // covered, the first still counts as seen.
    const auto reachable =
        std::ranges::find_if(found, [&](const Node* node) { return pick(stage, node->centre()) == node; });
    if (reachable != found.end()) return *reachable;
    return found.empty() ? nullptr : found.front();
}

Node& Player::find(std::string_view description) const {
    Node* found = see(description);
    if (!found) throw std::runtime_error("nothing called " + quoted(description) + " is on show");
    return *found;
}

Vec2 Player::locate(std::string_view description) const {
    if (const auto point = parsePoint(description)) return *point;
    // ok@10,0 is the point 10 to the right of the centre of ok. If no point follows the last @,
    // the whole description is taken as a name.
    if (const auto at = description.rfind('@'); at != std::string_view::npos) {
        if (const auto offset = parsePoint(description.substr(at + 1))) {
            return find(description.substr(0, at)).centre() + *offset;
        }
    }
    return find(description).centre();
}

void Player::tap(Vec2 point) {
    // With the first finger that is free, so that others can go on holding.
    int finger = 0;
    while (game_.device.isDown(finger)) ++finger;
    game_.device.press(finger, point);
    // Without a step here, the finger would be up again before the game had run with it down.
    game_.step();
    game_.device.lift(finger);
    game_.step(2);
}

void Player::type(std::string_view text) {
    for (const char character : text) {
        const std::string letter(1, character);
        const auto passesLetter = [&](const Binding& binding) {
            const auto* passed = std::get_if<std::string>(&binding.action.argument);
            return passed && *passed == letter;
        };
        // Looked up afresh for every letter, as a tap may change which keys are on show.
        const auto keys = visibleBelow(game_.engine().stage(), [&](const Node& node) {
            return std::ranges::any_of(node.bindings, passesLetter);
        });
        if (keys.empty()) throw std::runtime_error("no key types " + quoted(letter));
        tap(keys.front()->centre());
    }
}

// Starts from where the finger is and leaves it down, so pressing and lifting are up to the
// caller.
void Player::slide(int finger, Vec2 to) {
    const Vec2 from = game_.device.positionOf(finger);
    const int steps = stepsFor(glm::distance(from, to), kHandUnitsPerStep);
    for (int step = 1; step <= steps; ++step) {
        // From 0 to 50 the finger stops at 16.7, 33.3 and 50. The last stop is the target itself
        // and not a rounded mix.
        game_.device.move(finger, step == steps ? to : glm::mix(from, to, share(step, steps)));
        game_.step();
    }
}

// The path needs at least one point; with just one, this is a tap.
void Player::drag(const std::vector<Vec2>& path) {
    game_.device.press(0, path.front());
    game_.step();
    for (auto point = path.begin() + 1; point != path.end(); ++point) slide(0, *point);
    game_.device.lift(0);
    game_.step(2);
}

// place is asked for both positions at a share from 0 to 1. Both fingers move before the game
// steps, so it does not see one ahead of the other.
void Player::twoFingers(int steps, const std::function<std::pair<Vec2, Vec2>(float)>& place) {
    SimulatedDevice& device = game_.device;
    device.press(0, place(0).first);
    device.press(1, place(0).second);
    game_.step();
    for (int step = 1; step <= steps; ++step) {
        const auto [first, second] = place(share(step, steps));
        device.move(0, first);
        device.move(1, second);
        game_.step();
    }
    device.lift(0);
    device.lift(1);
    game_.step(2);
}

void Player::swipeWithTwo(Vec2 from, Vec2 to) {
    constexpr Vec2 kHalfGap{25, 0};
    constexpr float kUnitsPerStep = 6;
    twoFingers(stepsFor(glm::distance(from, to), kUnitsPerStep), [&](float t) {
        return std::pair{glm::mix(from, to, t) - kHalfGap, glm::mix(from, to, t) + kHalfGap};
    });
}

void Player::pinch(Vec2 centre, float fromDistance, float toDistance) {
    constexpr float kUnitsPerStep = 8;
    // From 100 to 180 apart takes 10 steps, in each of which both fingers move 4 outwards.
    twoFingers(stepsFor(toDistance - fromDistance, kUnitsPerStep), [&](float t) {
        const Vec2 half{glm::mix(fromDistance, toDistance, t) / 2, 0};
        return std::pair{centre - half, centre + half};
    });
}

void Player::twist(Vec2 centre, float degrees) {
    constexpr Vec2 kArm{70, 0};
    constexpr float kDegreesPerStep = 3;
    // The fingers sit on opposite sides of the centre, 140 apart. A turn of 90 degrees takes 30
    // steps, and a negative one as many the other way.
    twoFingers(stepsFor(degrees, kDegreesPerStep), [&](float t) {
        return std::pair{centre - rotated(kArm, degrees * t), centre + rotated(kArm, degrees * t)};
    });
}

void Player::rub(Vec2 corner, Vec2 opposite, float spacing) {
    // A height of 50 at a spacing of 20 gives 3 rows, drawn as 4 lines at 0, 16.7, 33.3 and 50, so
    // both edges are rubbed.
    const int rows = stepsFor(opposite.y - corner.y, std::max(spacing, 1.0F));
    std::vector<Vec2> path;
    for (int row = 0; row <= rows; ++row) {
        const float y = glm::mix(corner.y, opposite.y, share(row, rows));
        path.insert(path.end(), {{corner.x, y}, {opposite.x, y}});
        // The next line starts on the side where this one ends, which makes the path a zigzag.
        std::swap(corner.x, opposite.x);
    }
    drag(path);
}

void Player::shake() {
    const Vec3 atRest = game_.device.acceleration();
    // The closing zero puts the reading back to where it was before the shake.
    for (const float jolt : {4.0F, -4.0F, 0.0F}) {
        game_.device.setAcceleration(atRest + Vec3{jolt, jolt, 0});
        game_.step(2);
    }
}

void Player::turn(float degrees) {
    constexpr float kDegreesPerStep = 4;
    const float start = game_.device.heading();
    const int steps = stepsFor(degrees, kDegreesPerStep);
    for (int step = 1; step <= steps; ++step) {
        // Worked out from the start each time, so rounding does not add up over the steps.
        game_.device.setHeading(start + degrees * share(step, steps));
        game_.step();
    }
}

void Player::await(std::string_view description) {
    for (int step = 0; step < kPatienceSteps && !see(description); ++step) game_.step();
    // Throws if patience ran out before the thing came on show.
    find(description);
}

void Player::awaitChange(std::string_view description) {
    const std::string before = find(description).text();
    // The thing is looked up again after each step, so this also throws if it disappears while
    // waiting.
    for (int step = 0; find(description).text() == before; ++step) {
        if (step == kPatienceSteps) throw std::runtime_error("it stays " + quoted(before));
        game_.step();
    }
}

void Player::declineOffer() {
    // With neither on show there is no offer to wait for, and await would run out of patience and
    // throw.
    if (!see("Ms3Cheat") && !see("Ms11Cheat")) return;
    await("offer-decline");
    tap(locate("offer-decline"));
}

}  // namespace quillon
