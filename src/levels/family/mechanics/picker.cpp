#include "levels/family/mechanics/picker.h"

namespace quillon {

PickerValues numbers(int first, int last) {
    PickerValues values;
    for (int value = first; value <= last; ++value) values.push_back(std::to_string(value));
    return values;
}

PickerValues alphabet() {
    PickerValues values;
    for (char letter = 'A'; letter <= 'Z'; ++letter) values.emplace_back(1, letter);
    return values;
}

Picker& Picker::steppedBy(std::string plus, std::string minus) {
    level().on(std::move(plus), [this] { next(); });
    level().on(std::move(minus), [this] { previous(); });
    return *this;
}

void Picker::step(int by) {
    const int count = static_cast<int>(values_.size());
    const int wanted = index_ + by;
    if (clamped_ && (wanted < 0 || wanted >= count)) return;
    index_ = (wanted + count) % count;
    display_->setText(values_[index_]);
}

}  // namespace quillon
