#pragma once

#include <string>

#include "platform/drawing.h"

namespace quillon {

/// Why an answer is right, as the answer card shows it. It is also the paid hint.
struct Explanation {
    std::string text;
    /// The child of the card's body that shows a picture with the text; 0 for none.
    int picture = 0;
    int weight = kRegularWeight;  ///< Of the font.
};

/// What the HUD needs of the controller of the level on show.
class CurrentLevel {
public:
    virtual ~CurrentLevel() = default;

    virtual int number() const = 0;
    /// Answered, or about to be.
    virtual bool solved() const = 0;
    virtual bool answered() const = 0;
    virtual Explanation explanation() const = 0;
    /// Replaces this level by the stored one.
    virtual void CompleteLevelAns() = 0;
    /// Both do nothing at a level that has no use for them.
    virtual void onHudAnswerButton() = 0;
    virtual void onAnyPress() = 0;
};

}  // namespace quillon
