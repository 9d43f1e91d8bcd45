#pragma once

#include <array>
#include <set>
#include <string>

#include "levels/family/level_controller.h"

namespace quillon {

/// Two icebergs, "2" and "3", must be pushed clear of a ship. Only then do its sails, "4" to "6", take
/// fingers, and each must go to its own mast.
class ThreeSails : public Mechanic {
public:
    ThreeSails(LevelController& level, Reaction rigged);

    void update() override;

private:
    static constexpr int kSails = 3;

    void judge(Node& piece);
    Node& sail(int index) const;

    Reaction rigged_;
    std::array<Ref<Node>, kSails> masts_;
    Ref<Node> dragged_;
    std::set<std::string> inPlace_;
};

}  // namespace quillon
