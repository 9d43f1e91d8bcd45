/*
 * Takes the arguments of a command off the front of its line. The typed readers build on word,
 * which leaves rest_ trimmed for the next one. rest_ is a view, so the line must outlive this
 * object.
 */
#include "app/headless/arguments.h"

#include <stdexcept>
#include <utility>

#include "engine/parsing.h"

namespace quillon {

Arguments::Arguments(std::string_view line) : rest_(trimmed(line)) {}

std::string Arguments::word() {
    if (empty()) throw std::runtime_error("too few arguments");
    std::string word;
    bool inQuotes = false;
    // Quotes are dropped and may open inside a word: ab"c d"e is read as abc de, and a pair with
    // nothing between gives an empty word. A quote left open runs to the end.
    for (; !empty() && (inQuotes || (rest_.front() != ' ' && rest_.front() != '\t'));
         rest_.remove_prefix(1)) {
        if (rest_.front() == '"') {
            inQuotes = !inQuotes;
        } else {
            word += rest_.front();
        }
    }
    rest_ = trimmed(rest_);
    return word;
}

float Arguments::number() {
    return toNumber(word());
}

int Arguments::integer(int lowest, int highest) {
    const int value = toInteger(word());
    if (value < lowest || value > highest) {
        throw std::runtime_error(std::to_string(value) + " is not from " + std::to_string(lowest) + " to " +
                                 std::to_string(highest));
    }
    return value;
}

bool Arguments::onOrOff() {
    const std::string state = word();
    if (state != "on" && state != "off") throw std::runtime_error(quoted(state) + " is not on or off");
    return state == "on";
}

std::string Arguments::rest() {
    // Leaves nothing behind, so that end is content afterwards.
    return std::string(std::exchange(rest_, {}));
}

void Arguments::end() const {
    if (!empty()) throw std::runtime_error("too many arguments: " + quoted(rest_));
}

}  // namespace quillon
