#pragma once

#include <string_view>

namespace quillon {

/// What the menu asks of the reminder component that shares its object.
class DailyReminder {
public:
    /// Schedules the daily-reward reminder for a local time of day, written like "08:00:AM".
    virtual void SetDailyRewardReminder(std::string_view time) = 0;

protected:
    ~DailyReminder() = default;
};

}  // namespace quillon
