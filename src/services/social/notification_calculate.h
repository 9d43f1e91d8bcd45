#pragma once

#include <chrono>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"
#include "platform/clock.h"
#include "platform/notifications.h"
#include "shell/menu/daily_reminder.h"

namespace quillon {

/// From now until the reminder first shows. Nothing unless `time` is a time of day like "08:00:AM".
std::optional<std::chrono::seconds> firstReminderDelay(std::string_view time, LocalTime now);

/// Schedules the reminder of the daily reward.
class NotificationCalculate : public Component, public DailyReminder {
public:
    explicit NotificationCalculate(Notifications& notifications) : notifications_(notifications) {}

    void start() override;
    void SetDailyRewardReminder(std::string_view time) override;
    void SetDailyRewardRepeatingNotification(std::chrono::seconds delay);

private:
    Notifications& notifications_;
};

}  // namespace quillon
