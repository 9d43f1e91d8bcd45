#pragma once

#include <optional>
#include <string>

#include "levels/family/level_controller.h"

namespace quillon {

enum class Axis { Free, Horizontal, Vertical };

/// Puts the piece under the finger, or as near as its axis and the stage allow.
void moveToPointer(const LevelController& level, Node& piece, Axis axis = Axis::Free);

struct DragRule {
    float distance;
    Axis axis = Axis::Free;
    bool snaps = false;   ///< Onto the target, on success.
    bool returns = true;  ///< To where it was at the press, after a miss.
    Reaction missed{};    ///< After a release that ends a drag without success.
};

/// A piece that follows a finger and is judged whenever the primary pointer lifts. It succeeds once.
class DraggedPiece : public Mechanic {
public:
    /// Names the handler of the piece's drag event.
    DraggedPiece& draggedBy(std::string handlerName);
    void drag();
    /// Another piece has been dragged since this one: the next release leaves this one unjudged, and takes it
    /// back to where it was at the press, as a miss would.
    void standAside() { standsAside_ = true; }
    /// Takes the piece out of the hand that is dragging it, and back to where it was at the press.
    void putBack();
    bool succeeded() const { return succeeded_; }

    void update() override;

protected:
    DraggedPiece(LevelController& level, Node& piece, DragRule rule, Reaction success)
        : Mechanic(level), piece_(piece), rule_(std::move(rule)), success_(std::move(success)) {}

    /// Judges a release, and may put the piece in its final place.
    virtual bool lands(Node& piece, Vec2 start, const DragRule& rule) = 0;

private:
    Ref<Node> piece_;
    DragRule rule_;
    Reaction success_;
    std::optional<Vec2> start_;
    bool dragged_ = false;
    bool standsAside_ = false;
    bool succeeded_ = false;
};

/// Succeeds when the piece is let go nearer to the target than the rule's distance.
class DragAndSnap : public DraggedPiece {
public:
    DragAndSnap(LevelController& level, Node& piece, Node& target, DragRule rule, Reaction success)
        : DraggedPiece(level, piece, std::move(rule), std::move(success)), target_(target) {}

private:
    bool lands(Node& piece, Vec2 start, const DragRule& rule) override;

    Ref<Node> target_;
};

/// Succeeds when the piece is let go farther from where it was than the rule's distance.
class DragAway : public DraggedPiece {
public:
    DragAway(LevelController& level, Node& piece, DragRule rule, Reaction success)
        : DraggedPiece(level, piece, std::move(rule), std::move(success)) {}

private:
    bool lands(Node& piece, Vec2 start, const DragRule& rule) override;
};

}  // namespace quillon
