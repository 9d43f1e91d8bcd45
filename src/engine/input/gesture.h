#pragma once

#include "engine/scene/node.h"

namespace quillon {

enum class SwipeDirection { None, Left, Right, Up, Down, UpLeft, UpRight, DownLeft, DownRight };

struct Gesture {
    enum class Kind {
        SwipeStart,
        SwipeStep,
        SwipeEnd,
        TwoFingerStart,
        TwoFingerCancel,  ///< A third finger has landed.
        TwoSwipeStart,
        TwoSwipeStep,
        TwoSwipeEnd,
        Pinch,
        PinchIn,
        PinchOut,
        PinchEnd,
        Twist,
        TwoLongTapStart,
        TwoLongTap,  ///< Every step while it is held.
        TwoLongTapEnd,
    };

    Kind kind;
    /// For a swipe, what lies under it now; otherwise what lay between the fingers when they landed.
    Ref<Node> picked{};
    bool overInterface = false;
    SwipeDirection direction = SwipeDirection::None;  ///< From where the swipe began.
    /// The change in the fingers' distance: signed for `Pinch`, positive for `PinchIn` and `PinchOut`.
    float pinchDelta = 0;
    float twistAngle = 0;  ///< Degrees anticlockwise since the previous twist.
    float actionTime = 0;  ///< Seconds since the fingers landed.

    bool targets(const Node& node) const { return overInterface && picked && picked->isAtOrBelow(node); }
};

}  // namespace quillon
