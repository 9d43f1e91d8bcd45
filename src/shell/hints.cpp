/*
 * Keeps the hint balance, the price of each level's answer and the marks of the answers bought.
 * All three live in the persisted store, the prices and marks as comma-separated lists in which
 * level 1 comes first. Each call reads the store anew, so there is no cached copy to keep in step.
 */
#include "shell/hints.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/parsing.h"
#include "engine/scene/node.h"
#include "shell/first_run.h"
#include "shell/progress.h"

namespace quillon {
namespace {

/// Empty unless the list has a price for every level of the run, and nothing else.
std::vector<int> readPrices(std::string_view list) {
    std::vector<int> prices;
    for (const std::string& item : split(list, ',')) {
        const auto price = parseNumber<int>(item);
        if (!price || *price < 0) return {};
        prices.push_back(*price);
    }
    // A list that is too short is refused whole, and answerPrice() then turns to the built-in
    // prices.
    if (std::ssize(prices) < kLastLevel) return {};
    return prices;
}

/// Padded, so that it reaches the level.
std::vector<std::string> boughtFlags(const Store& store, int level) {
    auto flags = split(store.getString(key::kBoughtAnswers), ',');
    flags.resize(std::max({static_cast<int>(flags.size()), kBoughtAnswerSlots, level}), "0");
    return flags;
}

int boughtMark(const Store& store, int level) {
    // An unreadable mark counts as 0. Levels start at 1; level 0 would make at() throw.
    return parseNumber<int>(boughtFlags(store, level).at(level - 1)).value_or(0);
}

}  // namespace

void addHints(Store& store, int count) {
    using Limits = std::numeric_limits<int>;
    const std::int64_t sum = std::int64_t{store.getInt(key::kHints)} + count;
    // The 64-bit sum cannot overflow, and the clamp stops at the limits of int: 2147483640 plus 10
    // gives 2147483647.
    store.setInt(key::kHints, static_cast<int>(std::clamp<std::int64_t>(sum, Limits::min(), Limits::max())));
}

bool spendHints(Store& store, int count) {
    if (store.getInt(key::kHints) < count) return false;
    addHints(store, -count);
    return true;
}

std::string hintBalanceText(const Store& store) {
    return std::to_string(store.getInt(key::kHints));
}

std::string hintsReceivedText(std::string_view count) {
    return "YOU HAVE RECEIVED " + std::string(count) + " CHEATS";
}

int answerPrice(const Store& store, int level) {
    auto prices = readPrices(store.getString(key::kHintPrices));
    if (prices.empty()) prices = readPrices(kFirstRunPrices);
    // A level beyond the list gets the last price. The built-in list must itself cover kLastLevel,
    // or it comes back empty and at() throws.
    return prices.at(std::min(level, static_cast<int>(prices.size())) - 1);
}

bool answerForSale(const Store& store, int level) {
    // Only 0 is for sale and only 1 is bought, so another number, such as 2, is neither.
    return boughtMark(store, level) == 0;
}

bool answerBought(const Store& store, int level) {
    return boughtMark(store, level) == 1;
}

void markAnswerBought(Store& store, int level) {
    auto flags = boughtFlags(store, level);
    flags.at(level - 1) = "1";
    std::string list;
    for (const std::string& flag : flags) list += flag + ',';
    // The list has at least kBoughtAnswerSlots entries, so there is always a trailing comma to
    // remove.
    list.pop_back();
    store.setString(key::kBoughtAnswers, std::move(list));
}

void HintBalance::update() {
    node().setText(hintBalanceText(store()));
}

}  // namespace quillon
