#pragma once

#include <string>
#include <utility>

#include "engine/widgets/animation.h"
#include "levels/family/mechanics/drag.h"

namespace quillon {

/// A print that must lie on the scanner for a while. It is black when away, red while it is being read
/// and green once it is known. Child 2 is the scanner's beam.
class PawScanner : public Mechanic {
public:
    PawScanner(LevelController& level, Node& print, Node& scanner, Reaction known)
        : Mechanic(level), print_(print), scanner_(scanner), known_(std::move(known)) {}

    /// Names the handler of the print's drag event.
    void draggedBy(std::string handlerName) {
        level().on(std::move(handlerName), [this] {
            if (!level().solved()) moveToPointer(level(), *print_);
        });
    }

    void update() override {
        const bool near = distance(*print_, *scanner_) < kReachUnits;
        stepsNear_ = near ? stepsNear_ + 1 : 0;
        print_->look.picture.tint = near ? kReading : kAway;
        if (stepsNear_ < kStepsToRead) return;
        print_->look.picture.tint = kKnown;
        level().child(2).get<Animation>().setEnabled(false);
        known_();
    }

private:
    static constexpr float kReachUnits = 100;
    static constexpr int kStepsToRead = 51;
    static constexpr Colour kAway = Colour::rgb(0x000000);
    static constexpr Colour kReading = Colour::rgb(0xFF0000);
    static constexpr Colour kKnown = Colour::rgb(0x00FF00);

    Ref<Node> print_;
    Ref<Node> scanner_;
    Reaction known_;
    int stepsNear_ = 0;
};

}  // namespace quillon
