/*
 * Fills in a text in two passes: parameters are pasted over their `$name` first, and the sums in
 * braces are worked out on what results. A parameter may therefore supply a number, a sign or a
 * whole brace. Arithmetic reads a sum by recursive descent, eating rest_ from the front as sum()
 * calls product() and that calls factor(). What cannot be read ends in a std::runtime_error.
 */
#include "engine/templates/substitution.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

#include "engine/parsing.h"

namespace quillon {
namespace {

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

bool isLetterOrDigit(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0;
}

class Arithmetic {
public:
    explicit Arithmetic(std::string_view text) : whole_(text), rest_(text) {}

    // Anything left over is refused, so "2 3" does not pass for 2.
    float evaluate() {
        const float value = sum();
        if (!trimmed(rest_).empty()) refuse();
        return value;
    }

private:
    [[noreturn]] void refuse() const { throw std::runtime_error("cannot work out " + quoted(whole_)); }

    // Strips the blanks even where the sign is not there; sum() and factor() count on that when
    // they look at rest_ next.
    bool accept(char sign) {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(sign)) return false;
        rest_.remove_prefix(1);
        return true;
    }

    float sum() {
        const float first = product();
        if (accept('+')) return first + sum();
        // The minus is left for the next term, which keeps "a - b - c" in order.
        return rest_.starts_with('-') ? first + sum() : first;
    }

    // Works from left to right, so 8 / 4 / 2 is 1; recursion as in sum() would make it 4.
    float product() {
        float value = factor();
        while (true) {
            if (accept('*')) {
                value *= factor();
            } else if (accept('/')) {
                value /= factor();
            } else if (accept('%')) {
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    float factor() {
        if (accept('-')) return -factor();
        if (accept('(')) {
            const float value = sum();
            if (!accept(')')) refuse();
            return value;
        }
        const auto digits = rest_.substr(0, rest_.find_first_not_of("0123456789."));
        const auto value = parseNumber<float>(digits);
        if (!value) refuse();
        rest_.remove_prefix(digits.size());
        return *value;
    }

    std::string_view whole_;
    std::string_view rest_;
};

std::string replaceParameters(std::string_view text, const Attributes& parameters) {
    std::string result;
    for (const char* at = text.begin(); at != text.end(); ++at) {
        if (*at != '$' || at + 1 == text.end() || !isLetter(at[1])) {
            result += *at;
            continue;
        }
        const std::string_view name(at + 1, std::find_if_not(at + 1, text.end(), isLetterOrDigit));
        const auto found = parameters.find(name);
        if (found == parameters.end()) throw std::runtime_error("unknown parameter " + quoted(name));
        result += found->second;
        // Stops on the name's last character, as the loop itself steps over that one.
        at += name.size();
    }
    return result;
}

// Fixed notation, since factor() reads no exponents.
std::string written(float value) {
    std::array<char, 64> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

}  // namespace

std::string substitute(std::string_view text, const Attributes& parameters) {
    std::string result = replaceParameters(text, parameters);
    for (auto open = result.find('{'); open != std::string::npos; open = result.find('{', open)) {
        const auto close = result.find('}', open);
        if (close == std::string::npos) throw std::runtime_error("no closing brace in " + quoted(result));
        const float value =
            Arithmetic(std::string_view(result).substr(open + 1, close - open - 1)).evaluate();
        // The search resumes at the number just written, which holds no brace. With a = 3, "{$a *
        // 2}px" arrives here as "{3 * 2}px" and leaves as "6px".
        result.replace(open, close - open + 1, written(value));
    }
    return result;
}

}  // namespace quillon
