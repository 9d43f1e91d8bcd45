/*
 * The click handlers only record the tapped value and hide the tile; update() then judges the
 * value against the expected place in the order.
 */
#include "levels/family/mechanics/ordered_taps.h"

#include <utility>

namespace quillon {

OrderedTaps& OrderedTaps::tappedBy(std::string valueHandler, std::string tileHandler) {
    level().on(std::move(valueHandler), [this](int value) { tapped_ = value; });
    level().on(std::move(tileHandler), [this](Node& tile) {
        tile.hide();
        hidden_.emplace_back(tile);
    });
    return *this;
}

void OrderedTaps::update() {
    if (!tapped_) return;
    if (std::exchange(tapped_, std::nullopt) == order_[next_]) {
        // With three tiles next_ goes 1, 2, 0, so 0 after a match means the order is complete.
        next_ = (next_ + 1) % order_.size();
        if (next_ == 0) done_();
        return;
    }
    next_ = 0;
    for (const Ref<Node>& tile : std::exchange(hidden_, {})) tile->show();
    level().LevelWrongAns();
}

}  // namespace quillon
