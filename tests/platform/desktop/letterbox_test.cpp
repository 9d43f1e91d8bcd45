/*
 * Checks that window pixels map past the bars to a stage whose y runs upwards.
 */
#include "platform/desktop/letterbox.h"

#include <gtest/gtest.h>

namespace quillon {
namespace {

TEST(Letterbox, MapsWindowPixelsPastTheBarsToTheStage) {
    // At 2 pixels a unit the stage is 2560 wide, leaving bars of 220.
    EXPECT_EQ(Letterbox::within({3000, 1440}).toStage({220, 0}), Vec2(0, 720));
    EXPECT_EQ(Letterbox::within({640, 1000}).toStage({640, 680}), Vec2(1280, 0));
}

}  // namespace
}  // namespace quillon
