#pragma once

#include <optional>
#include <string>
#include <vector>

#include "levels/family/level_controller.h"

namespace quillon {

/// Tiles that vanish as they are tapped. One out of order is a wrong answer and brings them all back.
class OrderedTaps : public Mechanic {
public:
    OrderedTaps(LevelController& level, std::vector<int> order, Reaction done)
        : Mechanic(level), order_(std::move(order)), done_(std::move(done)) {}

    /// Names the two handlers of a tile's click: one takes its value, the other the tile.
    OrderedTaps& tappedBy(std::string valueHandler, std::string tileHandler);

    void update() override;

private:
    std::vector<int> order_;
    Reaction done_;
    std::optional<int> tapped_;
    std::size_t next_ = 0;
    std::vector<Ref<Node>> hidden_;
};

}  // namespace quillon
