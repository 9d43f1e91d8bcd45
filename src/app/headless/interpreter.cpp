/*
 * Turns lines of text into actions on the headless game. An entry of commands_ reads its arguments
 * and returns the work, which execute runs once it knows that no argument is left over. serve
 * answers in JSON and carries on after a failure, while play stops at the first one. Work that has
 * something to tell writes through answer_, which is null under play and so is checked first.
 */
#include "app/headless/interpreter.h"

#include <cmath>
#include <iostream>
#include <limits>

#include "app/headless/state.h"
#include "app/options.h"
#include "engine/parsing.h"

namespace quillon {

namespace {

using nlohmann::json;

constexpr float kFarthestUnits = 1e6F;

// Blank lines and those that begin with # are passed over, so serve gives them no answer.
bool isCommand(std::string_view line) {
    return !trimmed(line).empty() && !trimmed(line).starts_with('#');
}

Vec2 readPoint(Arguments& arguments) {
    // Braces evaluate from left to right, so the first number is x; the arguments of a call would
    // have no fixed order.
    const Vec2 point{arguments.number(), arguments.number()};
    if (glm::length(point) > kFarthestUnits) throw std::runtime_error("the point is too far from the stage");
    return point;
}

int readFinger(Arguments& arguments) {
    return arguments.integer(0, kMaxFingers - 1);
}

}  // namespace

Interpreter::Interpreter(HeadlessGame& game) : game_(game), player_(game) {
    addHostCommands();
    addSensorCommands();
    addShorthands();
    addExpectations();
}

void Interpreter::execute(std::string_view line) {
    Arguments arguments(line);
    const std::string name = arguments.word();
    const auto command = commands_.find(name);
    if (command == commands_.end()) throw std::runtime_error("unknown command " + quoted(name));
    const Work work = command->second(arguments);
    arguments.end();
    work();
}

bool Interpreter::serve(std::istream& commands, std::ostream& answers) {
    bool allWell = true;
    for (std::string line; std::getline(commands, line);) {
        if (!isCommand(line)) continue;
        json answer{{"ok", true}};
        answer_ = &answer;
        try {
            execute(line);
        } catch (const std::exception& error) {
            // Replaces the answer as a whole, so nothing that the command had added before it
            // failed is sent along.
            answer = {{"ok", false}, {"error", error.what()}};
            allWell = false;
        }
        answer_ = nullptr;
        // What a command has stored is on disk before it is acknowledged.
        game_.store().commit();
        // Written as a single line. Bytes that are not UTF-8 are replaced, because dump would
        // otherwise throw here, outside the try. endl flushes, so a program waiting for the answer
        // gets it at once.
        answers << answer.dump(-1, ' ', false, json::error_handler_t::replace) << std::endl;
    }
    return allWell;
}

void Interpreter::play(std::string_view script) {
    for (const std::string& line : split(script, '\n')) {
        try {
            if (isCommand(line)) execute(line);
        } catch (const std::exception& error) {
            throw std::runtime_error(quoted(trimmed(line)) + ": " + error.what());
        }
    }
}

void Interpreter::addHostCommands() {
    commands_["frames"] = [this](Arguments& given) {
        // The capture reads the argument when the command is read, while the body runs later, from
        // execute.
        return [this, count = given.integer(0, std::numeric_limits<int>::max())] { game_.step(count); };
    };
    commands_["wait"] = [this](Arguments& given) {
        // Rounds to the nearest step: at 60 steps a second, 0.02 s would be 1.2 steps and wait for
        // one.
        const double steps = std::round(static_cast<double>(given.number()) * kStepsPerSecond);
        // Checked while still a double, since casting a value that an int cannot hold is
        // undefined.
        if (steps < 0 || steps > std::numeric_limits<int>::max())
            throw std::runtime_error("cannot wait that long");
        return [this, steps] { game_.step(static_cast<int>(steps)); };
    };
    commands_["clock"] = [this](Arguments& given) {
        const std::string text = given.word();
        const auto time = parseTime(text, kClockFormat);
        if (!time) throw std::runtime_error(quoted(text) + " is not a date and time");
        return [this, start = *time] { game_.clock.set(start); };
    };
    // The return type is spelled out because the branches return lambdas of different types.
    commands_["set"] = [this](Arguments& given) -> Work {
        const std::string key = given.word();
        const std::string type = given.word();
        Store& store = game_.store();
        if (type == "int")
            return [&store, key, value = toInteger(given.word())] { store.setInt(key, value); };
        if (type == "float") return [&store, key, value = given.number()] { store.setFloat(key, value); };
        // A string takes the rest of the line as it stands, so it may hold spaces and quotes, or
        // be empty.
        if (type == "string") return [&store, key, value = given.rest()] { store.setString(key, value); };
        throw std::runtime_error(quoted(type) + " is not int, float or string");
    };
    commands_["scene"] = [this](Arguments& given) {
        return [this, name = given.word()] { game_.engine().loadScene(name); };
    };
    commands_["pick"] = [this](Arguments& given) {
        return [this, point = readPoint(given)] {
            const Node* found = pick(game_.engine().stage(), point);
            // With no node at the point the id is null, and the command still succeeds.
            if (answer_) (*answer_)["id"] = found ? json(found->id()) : json();
        };
    };
    commands_["shot"] = [this](Arguments& given) {
        // rest does not complain when nothing is left, as word does, so a missing file name has to
        // be caught here.
        if (given.empty()) throw std::runtime_error("too few arguments");
        return [this, file = given.rest()] {
            DrawList stage;
            game_.engine().paint(stage);
            game_.media.savePng(stage, file);
        };
    };
    commands_["state"] = [this](Arguments&) {
        return [this] {
            json state = takeState(game_);
            // The state takes the place of the answer that serve prepared, so it needs an ok of
            // its own.
            state["ok"] = true;
            if (answer_) *answer_ = std::move(state);
        };
    };
}

void Interpreter::addSensorCommands() {
    // The commands keep this reference, so the game must outlive the interpreter.
    SimulatedDevice& device = game_.device;
    commands_["down"] = [&device](Arguments& given) {
        // Read in a statement of its own, because the order in which captures are initialised is
        // unspecified and the finger stands before the point.
        const int finger = readFinger(given);
        return [&device, finger, point = readPoint(given)] { device.press(finger, point); };
    };
    commands_["move"] = [&device](Arguments& given) {
        const int finger = readFinger(given);
        return [&device, finger, point = readPoint(given)] { device.move(finger, point); };
    };
    commands_["up"] = [&device](Arguments& given) {
        return [&device, finger = readFinger(given)] { device.lift(finger); };
    };
    commands_["accel"] = [&device](Arguments& given) {
        const Vec3 reading{given.number(), given.number(), given.number()};
        return [&device, reading] { device.setAcceleration(reading); };
    };
    commands_["orientation"] = [&device](Arguments& given) {
        // Given as the number behind the enumerator, with FaceDown as the highest that is taken.
        const Orientation orientation{given.integer(0, static_cast<int>(Orientation::FaceDown))};
        return [&device, orientation] { device.setOrientation(orientation); };
    };
    commands_["heading"] = [&device](Arguments& given) {
        return [&device, degrees = given.number()] { device.setHeading(degrees); };
    };
    commands_["network"] = [&device](Arguments& given) {
        return [&device, reachable = given.onOrOff()] { device.setNetworkReachable(reachable); };
    };
    commands_["adverts"] = [this](Arguments& given) {
        return [this, available = given.onOrOff()] { game_.game.adsStore().setAdvertsAvailable(available); };
    };
    commands_["charger"] = [this](Arguments& given) {
        return [this, charging = given.onOrOff()] { game_.java.setCharger(charging); };
    };
}

}  // namespace quillon
