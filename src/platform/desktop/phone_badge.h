#pragma once

#include <string>

#include "platform/desktop/motion.h"
#include "platform/drawing.h"

namespace quillon {

/// The small phone in the corner that acts out, for a moment, what the keys have done.
class PhoneBadge {
public:
    void step(const Motion& motion);
    /// Lifts it clear of a card along the bottom of the stage, until it has faded.
    void makeWay() { makingWay_ = true; }
    void paint(DrawList& list) const;

private:
    void paintPhone(DrawList& list) const;

    int stepsLeft_ = 0;
    Motion::Activity shown_ = Motion::Activity::Still;
    std::string caption_;
    /// The one that the keys last showed: a posture that the game puts back does not turn the phone over.
    Orientation posture_ = Orientation::FaceUp;
    bool faceDown_ = false;
    bool makingWay_ = false;
    float lift_ = 0;
    float degrees_ = 0;
    float foreshortening_ = 1;
    float swing_ = 0;
};

}  // namespace quillon
