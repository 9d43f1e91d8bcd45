/*
 * Builds a Java plugin object around the current Android activity and asks it whether the battery
 * is charging; off Android it answers without creating anything.
 */
#include "levels/family/mechanics/battery_level_plugin.h"

namespace quillon {

bool BatteryLevelPlugin::ischarging(Java& java) {
    if (!java.onAndroid()) return true;
    const Java::Handle player = java.openClass(kAndroidPlayerClass);
    const Java::Handle activity = java.staticObject(player, "currentActivity");
    const Java::Handle plugin = java.construct("com.Plexa.AndroidPlugin.AndroidPlugin", activity);
    return java.callBoolean(plugin, "IsBatteryCharging");
}

}  // namespace quillon
