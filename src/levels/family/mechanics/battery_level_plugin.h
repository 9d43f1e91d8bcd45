#pragma once

#include "platform/java.h"

namespace quillon {

class BatteryLevelPlugin {
public:
    BatteryLevelPlugin() = delete;

    /// Always true off Android, where there is no charger to plug in. Throws JavaError if the plugin fails.
    static bool ischarging(Java& java);
};

}  // namespace quillon
