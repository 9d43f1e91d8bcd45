#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// A text that the level's keys spell. The text itself is the state.
class TypedAnswer : public Mechanic {
public:
    /// Longer than any answer, and no longer than the box can show.
    static constexpr std::size_t kUsualLimit = 24;

    TypedAnswer(LevelController& level, Node& display, std::size_t limit = kUsualLimit)
        : Mechanic(level), display_(display), limit_(limit) {}

    /// Names the handlers of the letter keys and of the delete key.
    TypedAnswer& typedBy(std::string letterKey, std::string deleteKey) {
        level().on(std::move(letterKey), [this](const std::string& letter) {
            if (text().size() < limit_) display_->setText(text() + letter);
        });
        level().on(std::move(deleteKey), [this] {
            if (!text().empty()) display_->setText(text().substr(0, text().size() - 1));
        });
        return *this;
    }

    /// Names the handler of the key that submits the text, of which only `right` answers the level.
    void judgedBy(std::string handlerName, std::string right, Answer answer = {}) {
        level().on(std::move(handlerName), [this, right = std::move(right), answer = std::move(answer)] {
            level().judge(reads(right), answer);
        });
    }

    const std::string& text() const { return display_->text(); }
    bool reads(std::string_view answer) const { return text() == answer; }

private:
    Ref<Node> display_;
    std::size_t limit_;
};

}  // namespace quillon
