#pragma once

#include <string>

#include "levels/family/mechanics/drag.h"

namespace quillon {

/// C and Y are taken out of CANDY in the question, each to a place of its own.
class CandyLetters : public Mechanic {
public:
    /// The template's fields and the handlers all begin with `prefix`.
    CandyLetters(LevelController& level, std::string prefix);

private:
    /// `withoutIt` is the question while that letter alone is being dragged.
    DraggedPiece& addLetter(const std::string& letter, std::string withoutIt);
    int placedCount() const { return (c_.succeeded() ? 1 : 0) + (y_.succeeded() ? 1 : 0); }
    void letGo();
    void ask(const std::string& word) const;

    std::string prefix_;
    DraggedPiece& c_;
    DraggedPiece& y_;
};

}  // namespace quillon
