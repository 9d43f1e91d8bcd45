/*
 * Sorts the contacts of a piece: the pizza is a mistake, while a stick takes in the piece if the
 * keeper names it as the dragged one. The third join answers.
 */
#include "levels/props/line.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/log.h"

namespace quillon {

namespace {

constexpr std::array<std::string_view, 4> kSticks{"Line 1", "Line 2", "Line 3", "Line 4"};
constexpr int kJoinsWanted = 3;

}  // namespace

void Line::onContact(Node& other) {
    auto& keeper = node().parent()->get<LineKeeper>();

    log::debug(other.name + " : " + node().name);
    if (other.name == "Pizza") {
        log::debug("col");
        level().LevelWrongAns();
        level().call("Level11BacktoPosition");
    } else if (std::ranges::count(kSticks, other.name) > 0 && node().name == keeper.lv14dragobjname()) {
        join(other);
        if (++keeper.counter == kJoinsWanted) level().call("Level14RightAns");
    }
}

void Line::join(Node& stick) {
    const Vec2 added{0, node().child(0).size().y};
    // The margin is taken off on both sides: 100 wide with a margin of 10 leaves 80.
    const float width = stick.size().x - 2 * stick.look.margin.x;
    stick.child(0).setSize({width, stick.child(0).size().y + added.y});
    // It grows upwards, and its new part takes fingers and other sticks like the old.
    stick.setSize(stick.size() + added);
    // Half the added height keeps the lower edge in place: 40 more moves it by 20.
    stick.setPosition(stick.position() + added / 2.0F);
    node().hide();
}

}  // namespace quillon
