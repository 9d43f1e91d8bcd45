/*
 * Turns a time of day into a delay and schedules the daily reward reminder with it. The text is
 * parsed to a 24-hour time, compared with the local clock, and the result is passed on as the
 * first delay of a repeating notification. A text that cannot be parsed schedules nothing.
 */
#include "services/social/notification_calculate.h"

#include "engine/engine.h"
#include "engine/parsing.h"
#include "platform/store.h"
#include "shell/keys.h"

namespace quillon {
namespace {

using namespace std::chrono;

/// Half an hour short of a day.
constexpr seconds kRepeatInterval{84600};

std::optional<hh_mm_ss<minutes>> timeOfDay(std::string_view text) {
    const auto parts = split(text, ':');
    if (parts.size() < 3) return std::nullopt;
    // An unreadable number becomes -1, which the range check below rejects.
    hours hour{parseNumber<int>(parts[0]).value_or(-1)};
    const minutes minute{parseNumber<int>(parts[1]).value_or(-1)};
    if (hour < 0h || hour >= 24h || minute < 0min || minute >= 1h) return std::nullopt;
    // "08:30:PM" becomes 20:30 and "12:05:AM" becomes 00:05. Hours 0 and 13 to 23 are taken as
    // 24-hour times, whatever the third part says.
    if (hour >= 1h && hour <= 12h) hour = make24(hour, parts[2] == "PM");
    return hh_mm_ss(hour + minute);
}

}  // namespace

std::optional<seconds> firstReminderDelay(std::string_view time, LocalTime now) {
    const auto target = timeOfDay(time);
    if (!target) return std::nullopt;
    const hh_mm_ss present(floor<seconds>(now - floor<days>(now)));

    if (present.hours() == target->hours()) {
        // Within the target minute the wait is a full day. For 08:15, a clock at 08:10:30 gives 4
        // min 30 s plus one minute, so 5 min 30 s.
        if (present.minutes() == target->minutes()) return days{1};
        if (present.minutes() < target->minutes())
            return target->to_duration() - present.to_duration() + 1min;
    }
    const seconds ahead = target->to_duration() - present.to_duration();
    // A target already past moves to the next day: for 08:00 at 21:00, -13 h becomes 11 h.
    return ahead > 0s ? ahead : ahead + days{1};
}

void NotificationCalculate::start() {
    notifications_.initialise({.gameHandlesNotifications = false, .firstId = 0, .incrementsIds = false});
}

void NotificationCalculate::SetDailyRewardReminder(std::string_view time) {
    const auto delay = firstReminderDelay(time, engine().platform().clock.now());
    if (delay) SetDailyRewardRepeatingNotification(*delay);
}

void NotificationCalculate::SetDailyRewardRepeatingNotification(seconds delay) {
    const bool scheduled = notifications_.schedule({.id = 1,
                                                    .delay = delay,
                                                    .interval = kRepeatInterval,
                                                    .title = "Quillon - IQ",
                                                    .text = "Your DAILY REWARD is ready to GRAB. PLAY ON!",
                                                    .profile = "gift",
                                                    .badge = 1});
    if (scheduled) store().setInt(key::kReminderScheduled, 1);
}

}  // namespace quillon
