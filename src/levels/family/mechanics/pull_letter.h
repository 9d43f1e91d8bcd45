#pragma once

#include <string>

#include "levels/family/level_controller.h"
#include "levels/family/mechanics/drag.h"

namespace quillon {

/// Letters that can be pulled out of the question, which is the level's child 0. The piece lies on them
/// unseen; the first drag shows its child 0 and takes them out of the text.
class PullLetter : public Mechanic {
public:
    /// With `pulledOut`, a release far enough away succeeds and any other puts the letters back. Without,
    /// they stay where they are dropped.
    PullLetter(LevelController& level, Node& piece, std::string questionWithGap, Reaction pulledOut = {});

    /// Names the handler of the piece's drag event.
    PullLetter& draggedBy(std::string handlerName);

private:
    void setPulled(bool pulled);

    Ref<Node> piece_;
    std::string wholeQuestion_;
    std::string questionWithGap_;
    DragAway* releaseTest_ = nullptr;
};

}  // namespace quillon
