/*
 * Compares each tapped colour with the table entry at the number granted so far, and a check on
 * every frame answers once the table is used up.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "levels/family/level_controller.h"

namespace quillon {

/// Four colours in order, each of which brings the next wish. A mistake keeps what has been granted.
inline void colourWishes(LevelController& level, std::string tapHandler, Reaction done) {
    struct Wish {
        std::string_view colour;
        std::string_view next;
    };
    static constexpr std::array kWishes{Wish{"O", "Let there be intense romentic love."},
                                        Wish{"R", "Let there be good friendship."},
                                        Wish{"Y", "Let there be healthy and balanced life."}, Wish{"G", ""}};

    auto& granted = level.keep<std::size_t>(0);
    level.on(std::move(tapHandler), [&level, &granted](Node& colour) {
        // The size is tested first, because with all four granted the index would lie beyond the
        // table.
        if (granted == kWishes.size() || colour.name != kWishes[granted].colour) return level.LevelWrongAns();
        colour.hide();
        level.cue(colour.name);
        // Takes the wish of the entry just met, then moves on: the first "O" raises the count from
        // 0 to 1.
        const std::string_view next = kWishes[granted++].next;
        if (!next.empty()) level.question().setText(std::string(next));
    });
    level.eachFrame([&granted, done = std::move(done)] {
        if (granted == kWishes.size()) done();
    });
}

}  // namespace quillon
