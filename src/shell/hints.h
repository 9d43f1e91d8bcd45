#pragma once

#include "engine/scene/component.h"
#include "platform/store.h"

namespace quillon {

/// The balance stops at the largest number that the store can hold.
void addHints(Store& store, int count);
/// False, with nothing spent, if the balance is short.
bool spendHints(Store& store, int count);
std::string hintBalanceText(const Store& store);
std::string hintsReceivedText(std::string_view count);

/// A level beyond the price list costs its last price. A damaged list gives way to the first-run one.
int answerPrice(const Store& store, int level);
/// Neither holds for a level whose mark is a number other than 0 and 1.
bool answerForSale(const Store& store, int level);
bool answerBought(const Store& store, int level);
void markAnswerBought(Store& store, int level);

/// Keeps its object's text at the hint balance.
class HintBalance : public Component {
public:
    void onEnable() override { update(); }
    void update() override;
};

}  // namespace quillon
