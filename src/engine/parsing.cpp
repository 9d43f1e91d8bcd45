/*
 * Cuts text into items and turns it into numbers, points and flags. The conversions hand anything
 * that does not fit to one throwing helper, so a caller gets a usable value or an exception that
 * quotes the text. A single number must fill its text exactly, because only the list forms cut at
 * white space first.
 */
#include "engine/parsing.h"

#include <stdexcept>

namespace quillon {
namespace {

constexpr std::string_view kSpace = " \t\r\n";

[[noreturn]] void refuse(std::string_view text, const char* wanted) {
    throw std::runtime_error(quoted(text) + " is not " + wanted);
}

}  // namespace

std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> items;
    if (text.empty()) return items;
    for (auto end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
        items.emplace_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    // What is left after the last separator is an item too, even when empty: "a,,b" gives three
    // items and "a," gives two.
    items.emplace_back(text);
    return items;
}

std::vector<std::string> words(std::string_view text) {
    std::vector<std::string> found;
    // The step runs after the body, so `found` is never empty there. The text begins with the word
    // just stored, whose length is therefore what to drop.
    for (text = trimmed(text); !text.empty(); text = trimmed(text.substr(found.back().size()))) {
        found.emplace_back(text.substr(0, text.find_first_of(kSpace)));
    }
    return found;
}

std::string replaced(std::string text, std::string_view every, std::string_view by) {
    // The search resumes behind the inserted text, so a `by` that contains `every` is not replaced
    // again: "a" by "aa" turns "aba" into "aabaa".
    for (auto at = text.find(every); at != std::string::npos; at = text.find(every, at + by.size())) {
        text.replace(at, every.size(), by);
    }
    return text;
}

float toNumber(std::string_view text) {
    const auto value = parseNumber<float>(text);
    if (!value) refuse(text, "a number");
    return *value;
}

int toInteger(std::string_view text) {
    const auto value = parseNumber<int>(text);
    if (!value) refuse(text, "a whole number");
    return *value;
}

std::vector<float> toNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string& word : words(text)) numbers.push_back(toNumber(word));
    return numbers;
}

Vec2 toPoint(std::string_view text) {
    const auto numbers = toNumbers(text);
    if (numbers.empty() || numbers.size() > 2) refuse(text, "one or two numbers");
    // With a single number, front and back are the same element, so "3" gives (3, 3).
    return {numbers.front(), numbers.back()};
}

bool toFlag(std::string_view text) {
    if (text != "yes" && text != "no") refuse(text, "yes or no");
    return text == "yes";
}

}  // namespace quillon
