#pragma once

#include <string>
#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// Three taps answer. A smile counts once; the frown counts only while the phone is turned right round.
class ThreeSmiles : public Mechanic {
public:
    ThreeSmiles(LevelController& level, Reaction done) : Mechanic(level), done_(std::move(done)) {}

    void tappedBy(std::string smileHandler, std::string frownHandler) {
        level().on(std::move(smileHandler), [this](Node& smile) {
            smile.interactable = false;
            count();
        });
        level().on(std::move(frownHandler), [this] {
            if (level().device().orientation() != Orientation::LandscapeRight) return level().LevelWrongAns();
            level().cue("frown-counted");
            count();
        });
    }

private:
    static constexpr int kSmilesWanted = 3;

    void count() {
        if (++smiles_ == kSmilesWanted) done_();
    }

    Reaction done_;
    int smiles_ = 0;
};

}  // namespace quillon
