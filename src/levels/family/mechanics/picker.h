#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "levels/family/level_controller.h"

namespace quillon {

using PickerValues = std::vector<std::string>;

/// Both ends included.
PickerValues numbers(int first, int last);
PickerValues alphabet();

/// Steps a text through a list of values. The text before the first step is the template's.
class Picker : public Mechanic {
public:
    struct Wrapping {
        int start;
    };
    struct Clamped {
        int start;
    };

    Picker(LevelController& level, Node& display, PickerValues values, Wrapping wrapping = {0})
        : Mechanic(level), display_(display), values_(std::move(values)), index_(wrapping.start) {}
    Picker(LevelController& level, Node& display, PickerValues values, Clamped clamped)
        : Picker(level, display, std::move(values), Wrapping{clamped.start}) {
        clamped_ = true;
    }

    /// Names the handlers of the plus and the minus button.
    Picker& steppedBy(std::string plus, std::string minus);
    /// Names the handler of the button that submits the value, of which only `right` answers the level.
    void judgedBy(std::string handlerName, std::string right, Answer answer = {});
    bool shows(std::string_view value) const { return display_->text() == value; }

private:
    void step(int by);

    Ref<Node> display_;
    PickerValues values_;
    int index_;
    bool clamped_ = false;
};

}  // namespace quillon
