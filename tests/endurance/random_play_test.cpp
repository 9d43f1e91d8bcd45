/*
 * Plays levels of both series at random and checks that the hint count stays at zero or above
 * after every move and that the menu can still be reached afterwards. Monkey acts through the
 * simulated device, the clock and the script commands; findsTheMenu() then presses its way home,
 * with the same monkey choosing targets when no better one is in reach. Game and monkey share one
 * seed per level and series, so a failing case can be run again.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/random.h"
#include "shell/progress.h"
#include "shell/scenes.h"
#include "support/runs.h"

namespace quillon::test {
namespace {

constexpr int kMovesPerLevel = 150;
constexpr int kFingers = 3;

/// Does anything that a player or a phone can do, in no sensible order.
class Monkey {
public:
    Monkey(TestGame& game, std::uint64_t seed) : game_(game), device_(game.host().device), random_(seed) {}

    void act() {
        // Of 100 rolls about 40 tap, 38 move a finger, 12 turn the phone, 6 change its
        // surroundings and 4 let a longer time pass.
        const int roll = random_.between(0, 99);
        if (roll < 40) {
            if (!device_.isDown(kFingers)) Player(game_.host()).tap(somewhere());
        } else if (roll < 78) {
            moveAFinger();
        } else if (roll < 90) {
            moveThePhone();
        } else if (roll < 96) {
            changeTheWorld();
        } else {
            game_.host().step(random_.between(30, 240));
        }
        // With 0 steps the next action follows before the game has moved on.
        game_.host().step(random_.between(0, 6));
    }

    // Call this before findsTheMenu(), so that no held finger disturbs its taps.
    void letGo() {
        for (int finger = 0; finger < kFingers; ++finger) {
            if (device_.isDown(finger)) device_.lift(finger);
        }
        game_.host().step(2);
    }

    /// The middle of something that a finger can land on, if there is any such thing.
    Vec2 aTarget() {
        std::vector<Vec2> targets;
        Node& stage = game_.engine().stage();
        stage.forEach([&](const Node& node) {
            // A node covered by another is left out, since pick() at its centre gives the one on
            // top.
            if (node.touchable && node.visible() && pick(stage, node.centre()) == &node)
                targets.push_back(node.centre());
        });
        // An empty list has no valid index range, so the middle of the stage stands in.
        return targets.empty() ? kStageSize / 2.0F
                               : targets[random_.between(0, static_cast<int>(targets.size()) - 1)];
    }

private:
    bool chance(int percent) { return random_.between(0, 99) < percent; }

    Vec2 somewhere() {
        // Mostly the level, or the bar's buttons would keep it covered.
        if (const Vec2 target = aTarget(); chance(target.y > 632 ? 30 : 85)) return target;
        // The range takes in negative points, which lie off the stage, and stops at 630, short of
        // the bar.
        return {random_.between(-40, 1320), random_.between(-40, 630)};
    }

    void moveAFinger() {
        // Finger 0 is chosen 60 times in 100, and fingers 1 and 2 share the rest.
        const int finger = chance(60) ? 0 : random_.between(1, kFingers - 1);
        if (!device_.isDown(finger)) {
            device_.press(finger, somewhere());
        } else if (chance(50)) {
            device_.move(finger, somewhere());
        } else {
            device_.lift(finger);
        }
    }

    void moveThePhone() {
        // Gives tenths from -3.0 to 3.0. The braces below evaluate from left to right, so a seed
        // repeats the same jolt.
        const auto jolt = [this] { return static_cast<float>(random_.between(-30, 30)) / 10; };
        device_.setAcceleration(chance(50) ? Vec3{jolt(), jolt(), jolt()} : Vec3{0, 0, -1});
        device_.setOrientation(Orientation{random_.between(0, 6)});
        device_.setHeading(static_cast<float>(random_.between(0, 359)));
    }

    void changeTheWorld() {
        constexpr std::array kSwitches{"network", "adverts", "charger"};
        game_.play(kSwitches.at(random_.between(0, 2)) + std::string(chance(60) ? " on" : " off"));
        // The shift is up to 2000 minutes, over 33 hours, either way, so the date can change and
        // the clock can go back.
        game_.host().clock.set(game_.host().clock.now() + std::chrono::minutes{random_.between(-2000, 2000)});
    }

    TestGame& game_;
    SimulatedDevice& device_;
    Random random_;
};

/// Presses whatever can be pressed, favouring the ways home, until the menu shows.
bool findsTheMenu(TestGame& game, Monkey& monkey) {
    constexpr int kMostPresses = 300;
    for (int presses = 0; presses < kMostPresses; ++presses) {
        if (game.engine().sceneName() == kMenuScene) return true;
        // Stays null if no uncovered node is bound to OnHomeLevel; then the pause button is tried,
        // and after that a random target.
        Node* wayHome = nullptr;
        game.engine().stage().forEach([&](Node& node) {
            const bool goesHome = std::ranges::any_of(
                node.bindings, [](const Binding& binding) { return binding.action.name == "OnHomeLevel"; });
            if (goesHome && pick(game.engine().stage(), node.centre()) == &node) wayHome = &node;
        });
        if (!wayHome) wayHome = reachable(game, "pause");
        Player(game.host()).tap(wayHome ? wayHome->centre() : monkey.aTarget());
        game.host().step(20);
    }
    return false;
}

class RandomPlay : public testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(RandomPlay, NeverOverdrawsTheHintsAndAlwaysLeavesAWayHome) {
    const auto& [series, level] = GetParam();
    // --gtest_shuffle --gtest_repeat=N tries other seeds.
    const int shuffle = GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 0;
    // Without shuffling, level 7 gives 2 * 7 = 14 in series a and 15 in series b, so no two cases
    // share a seed.
    const std::uint64_t seed = 1000ULL * shuffle + 2 * level + (series == "b" ? 1 : 0);
    TestGame game({.series = series, .seed = seed});
    game.play("level " + std::to_string(level));

    Monkey monkey(game, seed);
    for (int move = 0; move < kMovesPerLevel; ++move) {
        monkey.act();
        ASSERT_GE(game.store().getInt(key::kHints), 0) << "move " << move;
    }
    DrawList picture;
    // Drawn before letGo(), while fingers may still be down; the test asks just that painting gets
    // through.
    game.engine().paint(picture);
    monkey.letGo();
    EXPECT_TRUE(findsTheMenu(game, monkey));
}

// testing::Range leaves out its end, hence the + 1.
INSTANTIATE_TEST_SUITE_P(FromEveryLevel, RandomPlay,
                         testing::Combine(testing::Values("a", "b"),
                                          testing::Range(kFirstLevel, kHighestLevel + 1)),
                         [](const auto& each) {
                             return std::get<0>(each.param) + std::to_string(std::get<1>(each.param));
                         });

}  // namespace
}  // namespace quillon::test
