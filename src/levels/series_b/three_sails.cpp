/*
 * Runs a drag puzzle in two stages. The drag handlers note the piece being moved; update judges it
 * when the touch is released and collects the names of finished pieces in inPlace_. Names are only
 * ever added, so a piece once counted stays counted.
 */
#include "levels/series_b/three_sails.h"

#include <utility>

#include "levels/family/mechanics/drag.h"

namespace quillon {
namespace {

struct Iceberg {
    const char* name;
    float clearUnits;  ///< From the first mast.
};

constexpr std::array kIcebergs{Iceberg{"2", 420}, Iceberg{"3", 400}};
constexpr int kFirstSailChild = 6;
constexpr float kSnapUnits = 30;

}  // namespace

ThreeSails::ThreeSails(LevelController& level, Reaction rigged)
    : Mechanic(level),
      rigged_(std::move(rigged)),
      masts_{level.object("dragTria1End"), level.object("dragTria2End"), level.object("dragTria3End")} {
    const auto dragAlong = [this, &level](Axis axis) {
        return [this, &level, axis](Node& piece) {
            dragged_ = piece;
            moveToPointer(level, piece, axis);
        };
    };
    level.on("Level80DragObjH", dragAlong(Axis::Horizontal));
    level.on("Level80DragObjV", dragAlong(Axis::Free));
    // Sails start locked, so the first two names to be collected can only be the icebergs.
    for (int index = 0; index < kSails; ++index) sail(index).touchable = false;
}

void ThreeSails::update() {
    if (!level().touches().released() || !dragged_) return;
    judge(*dragged_);
    if (inPlace_.size() < kIcebergs.size()) return;

    level().cue("clear");
    // A sail already on its mast is locked again.
    for (int index = 0; index < kSails; ++index) sail(index).touchable = !inPlace_.contains(sail(index).name);
    // Two icebergs and three sails make five names.
    if (inPlace_.size() == kIcebergs.size() + kSails) rigged_();
}

void ThreeSails::judge(Node& piece) {
    for (const auto& [name, clearUnits] : kIcebergs) {
        // At exactly 420 units iceberg "2" is not yet clear.
        if (piece.name == name && distance(piece, *masts_.front()) > clearUnits) inPlace_.insert(name);
    }
    for (int index = 0; index < kSails; ++index) {
        if (&piece != &sail(index) || distance(piece, *masts_[index]) >= kSnapUnits) continue;
        piece.setPosition(masts_[index]->position());
        inPlace_.insert(piece.name);
    }
}

Node& ThreeSails::sail(int index) const {
    return level().child(kFirstSailChild + index);
}

}  // namespace quillon
