#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "app/headless/arguments.h"
#include "app/headless/headless_game.h"
#include "app/headless/player.h"

namespace quillon {

/// The headless commands; docs/headless.md lists them.
class Interpreter {
public:
    explicit Interpreter(HeadlessGame& game);

    /// Answers each command with a line of JSON. False if any failed.
    bool serve(std::istream& commands, std::ostream& answers);
    /// Throws, naming the line, at the first command that fails.
    void play(std::string_view script);

private:
    /// A command reads its arguments and returns its work, so that a bad one changes nothing.
    using Work = std::function<void()>;
    using Command = std::function<Work(Arguments&)>;

    void addHostCommands();
    void addSensorCommands();
    void addShorthands();
    void addExpectations();
    void execute(std::string_view line);

    HeadlessGame& game_;
    Player player_;
    std::map<std::string, Command> commands_;
    std::string remembered_;
    /// Where the command under way adds to its answer.
    nlohmann::json* answer_ = nullptr;
};

}  // namespace quillon
