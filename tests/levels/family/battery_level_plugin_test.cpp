/*
 * Asks the plugin for the charging state through different Java bridges. Without Android it must
 * answer true; on the simulated Android it follows the charger, and it must give back its handles
 * on success and on failure.
 */
#include "levels/family/mechanics/battery_level_plugin.h"

#include <gtest/gtest.h>

#include "platform/desktop/no_java.h"
#include "platform/headless/simulated_java.h"

namespace quillon {
namespace {

TEST(BatteryLevelPlugin, CountsAsChargingOffAndroid) {
    NoJava desktop;
    SimulatedJava headless;
    EXPECT_TRUE(BatteryLevelPlugin::ischarging(desktop));
    EXPECT_TRUE(BatteryLevelPlugin::ischarging(headless));
}

TEST(BatteryLevelPlugin, FollowsTheChargerOnAndroid) {
    SimulatedJava java;
    // Going back to false shows that the state is read afresh on each call.
    for (const bool charging : {false, true, false}) {
        java.setCharger(charging);
        EXPECT_EQ(BatteryLevelPlugin::ischarging(java), charging);
        EXPECT_EQ(java.openHandles(), 0);
    }
}

TEST(BatteryLevelPlugin, PassesOnAFailureAndReleasesItsHandles) {
    using enum SimulatedJava::Step;
    SimulatedJava java;
    java.setCharger(true);
    // Breaks the call at four different steps, so handles taken before the failure have to be
    // released while the exception passes through.
    for (const auto step : {OpenClass, StaticObject, Construct, CallBoolean}) {
        java.failAt(step);
        EXPECT_THROW(BatteryLevelPlugin::ischarging(java), JavaError);
        EXPECT_EQ(java.openHandles(), 0);
    }
}

}  // namespace
}  // namespace quillon
