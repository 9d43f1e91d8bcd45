/*
 * Builds value lists and steps a displayed text through one of them; submitting compares the text
 * on display, not the index.
 */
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
    level().on(std::move(plus), [this] { step(1); });
    level().on(std::move(minus), [this] { step(-1); });
    return *this;
}

void Picker::judgedBy(std::string handlerName, std::string right, Answer answer) {
    level().on(std::move(handlerName), [this, right = std::move(right), answer = std::move(answer)] {
        level().judge(shows(right), answer);
    });
}

void Picker::step(int by) {
    const int count = static_cast<int>(values_.size());
    const int wanted = index_ + by;
    if (clamped_ && (wanted < 0 || wanted >= count)) return;
    // Adding count keeps the left side of % from going negative: with 10 values, a step back from
    // 0 gives (-1 + 10) % 10 = 9. A clamped picker has already returned in that case.
    index_ = (wanted + count) % count;
    display_->setText(values_[index_]);
}

}  // namespace quillon
