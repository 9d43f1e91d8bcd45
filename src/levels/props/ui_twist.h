#pragma once

#include <string>

#include "engine/input/gesture.h"
#include "engine/scene/component.h"

namespace quillon {

class LevelController;

/// Two fingers turn its object.
class UITwist : public Component {
public:
    /// It has been turned since the level's controller last judged it.
    bool isPickImage = false;

    /// Switching it off does not make it deaf.
    bool hearsGestures() const override { return node().visible(); }

    void onGesture(Gesture& gesture) override {
        if (gesture.kind != Gesture::Kind::Twist || !gesture.targets(node())) return;
        isPickImage = true;
        node().rotation += gesture.twistAngle;
    }
};

/// The rule of a level whose child 1 carries the prop: a release is right with it a quarter turn clockwise,
/// and wrong after any other twist.
void judgeQuarterTurn(LevelController& level, std::string answerHandler);

}  // namespace quillon
