/*
 * Fills the interpreter's command table with commands that act as a player would, and with
 * expectations that check the outcome. Entries work in two stages: the outer function takes words
 * from the arguments and returns an action, and the action, when it runs, moves the player, the
 * device or the store. Places are mostly located in the first stage, so they are fixed before the
 * action starts. Expectations report failure by throwing, while "wrong" and "repeat" keep a
 * further command as text and pass it back to execute.
 */
#include <stdexcept>

#include "app/headless/interpreter.h"
#include "engine/parsing.h"
#include "shell/keys.h"
#include "shell/scenes.h"

namespace quillon {

namespace {

// The upper limit for "repeat"; the lower one is 1.
constexpr int kMostRepeats = 1000;
// Stored by "level" as the carried seconds.
constexpr float kSecondsToSpare = 600;
// The wrong-answer panel shows for a second; a decoy has this long to cost its life.
constexpr int kStepsForAWrongAnswer = 90;

// A value that is neither text nor an int is read as a float, and std::to_string gives that six
// decimals: 2.5 becomes "2.500000". That is why require also compares as numbers.
std::string written(const StoreValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) return *text;
    if (const auto* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::to_string(std::get<float>(value));
}

// Passes if the two agree as text or as numbers, so a stored "2.500000" satisfies a wanted "2.5".
// The check that the first one parsed matters: two texts that are not numbers would otherwise both
// yield nothing and count as equal.
void require(const std::string& found, const std::string& wanted) {
    const auto number = parseNumber<double>(found);
    const bool sameNumber = number && number == parseNumber<double>(wanted);
    if (found != wanted && !sameNumber) throw std::runtime_error("it is " + quoted(found));
}

}  // namespace

void Interpreter::addShorthands() {
    Player& player = player_;
    // Uses up one word and locates it at once, in the scene as it stands when the command is read.
    const auto place = [&player](Arguments& given) { return player.locate(given.word()); };
    const auto finger = [](Arguments& given) { return given.integer(0, kMaxFingers - 1); };

    // The outer function copies the helpers, since those locals are gone once this method returns.
    // The player is captured by reference, which holds because it refers to a member of the
    // interpreter.
    commands_["tap"] = [=, &player](Arguments& given) {
        return [&player, point = place(given)] { player.tap(point); };
    };
    commands_["type"] = [&player](Arguments& given) {
        return [&player, text = given.word()] { player.type(text); };
    };
    // The name is taken early, but the text is read when the action runs. "type-remembered" also
    // looks at it only then, so it types what the latest "remember" stored.
    commands_["remember"] = [this](Arguments& given) {
        return [this, name = given.word()] { remembered_ = player_.find(name).text(); };
    };
    commands_["type-remembered"] = [this](Arguments&) { return [this] { player_.type(remembered_); }; };
    // Both the day and its place are worked out when the action runs. A game clock on 2026-03-04
    // makes it look for "Wednesday".
    commands_["tap-weekday"] = [this](Arguments&) {
        return
            [this] { player_.tap(player_.locate(formatTime(game_.engine().platform().clock.now(), "%A"))); };
    };
    commands_["drag"] = [=, &player](Arguments& given) {
        // Two places are required and further ones are optional. Braces evaluate from left to
        // right, so the first word is the start of the path.
        std::vector<Vec2> path{place(given), place(given)};
        while (!given.empty()) path.push_back(place(given));
        return [&player, path] { player.drag(path); };
    };
    // Leaves the finger down after one step, so that "slide" can move it and "release" can lift
    // it, each by the same finger number.
    commands_["hold"] = [=, this](Arguments& given) {
        const int which = finger(given);
        return [this, which, point = place(given)] {
            game_.device.press(which, point);
            game_.step();
        };
    };
    commands_["slide"] = [=, &player](Arguments& given) {
        const int which = finger(given);
        return [&player, which, point = place(given)] { player.slide(which, point); };
    };
    commands_["release"] = [=, this](Arguments& given) {
        return [this, which = finger(given)] {
            game_.device.lift(which);
            game_.step(2);
        };
    };
    // The words before the last are read in statements of their own, here and below, because C++
    // does not fix the order in which captures are initialised. Two captures that both read from
    // the arguments could swap the start and the end.
    commands_["swipe2"] = [=, &player](Arguments& given) {
        const Vec2 from = place(given);
        return [&player, from, to = place(given)] { player.swipeWithTwo(from, to); };
    };
    commands_["pinch"] = [=, &player](Arguments& given) {
        const Vec2 centre = place(given);
        const float from = given.number();
        return [&player, centre, from, to = given.number()] { player.pinch(centre, from, to); };
    };
    commands_["twist"] = [=, &player](Arguments& given) {
        const Vec2 centre = place(given);
        return [&player, centre, degrees = given.number()] { player.twist(centre, degrees); };
    };
    commands_["rub"] = [=, &player](Arguments& given) {
        const Vec2 corner = place(given);
        const Vec2 opposite = place(given);
        return
            [&player, corner, opposite, spacing = given.number()] { player.rub(corner, opposite, spacing); };
    };
    // Runs the rest of the line as a command, waits 90 steps and then demands that exactly one
    // life is gone. Going from 5 to 4 passes; staying at 5 fails with a cost of 0.
    commands_["wrong"] = [this](Arguments& given) {
        return [this, command = given.rest()] {
            const int before = game_.store().getInt(key::kLives);
            execute(command);
            for (int step = 0; step < kStepsForAWrongAnswer; ++step) game_.step();
            const int after = game_.store().getInt(key::kLives);
            if (after != before - 1) {
                throw std::runtime_error("it cost " + std::to_string(before - after) + " lives, not 1");
            }
        };
    };
    commands_["shake"] = [&player](Arguments&) { return [&player] { player.shake(); }; };
    commands_["turn"] = [&player](Arguments& given) {
        return [&player, degrees = given.number()] { player.turn(degrees); };
    };
    commands_["await"] = [&player](Arguments& given) {
        return [&player, name = given.word()] { player.await(name); };
    };
    commands_["await-change"] = [&player](Arguments& given) {
        return [&player, name = given.word()] { player.awaitChange(name); };
    };
    commands_["decline-offer"] = [&player](Arguments&) { return [&player] { player.declineOffer(); }; };
    commands_["repeat"] = [this](Arguments& given) {
        const int times = given.integer(1, kMostRepeats);
        // The command stays text until each round executes it, so a place in it is located afresh
        // every time. An exception in one round ends the rest.
        return [this, times, command = given.rest()] {
            for (int round = 0; round < times; ++round) execute(command);
        };
    };
    commands_["level"] = [this](Arguments& given) {
        return [this, level = toInteger(given.word())] {
            // The menu's first step writes the defaults, which would overwrite the level.
            if (game_.engine().sceneName().empty()) game_.step();
            // Stored before the scene is loaded, so that whatever the scene reads at its start is
            // already this level and its time.
            game_.store().setInt(key::kLevel, level);
            game_.store().setFloat(key::kCarriedSeconds, kSecondsToSpare);
            game_.engine().loadScene(kGameplayScene);
            game_.step(2);
            player_.declineOffer();
        };
    };
}

void Interpreter::addExpectations() {
    // The store is searched when the action runs, and a missing key is a failure of its own,
    // distinct from a wrong value.
    commands_["expect"] = [this](Arguments& given) {
        const std::string key = given.word();
        return [this, key, wanted = given.word()] {
            const StoreValues& values = game_.store().values();
            const auto found = values.find(key);
            if (found == values.end()) throw std::runtime_error("it is not stored");
            require(written(found->second), wanted);
        };
    };
    // Compares the exact characters, unlike "expect": "2" and "2.0" differ here.
    commands_["expect-text"] = [this](Arguments& given) {
        const std::string name = given.word();
        return [this, name, wanted = given.word()] {
            const std::string& text = player_.find(name).text();
            if (text != wanted) throw std::runtime_error("it is " + quoted(text));
        };
    };
    // The object found is not used; the exception from find is the check.
    commands_["expect-shown"] = [this](Arguments& given) {
        return [this, name = given.word()] { player_.find(name); };
    };
    commands_["expect-hidden"] = [this](Arguments& given) {
        return [this, name = given.word()] {
            if (player_.see(name)) throw std::runtime_error("it is on show");
        };
    };
    // Both places are located when the command is read, and the action only compares them. A gap
    // of up to 1 is allowed: half a unit off on both axes is about 0.71 and passes, one unit on
    // both is about 1.41 and fails.
    commands_["expect-at"] = [this](Arguments& given) {
        const Vec2 found = player_.locate(given.word());
        return [found, wanted = player_.locate(given.word())] {
            if (glm::distance(found, wanted) <= 1) return;
            throw std::runtime_error("it is at " + std::to_string(found.x) + "," + std::to_string(found.y));
        };
    };
}

}  // namespace quillon
