#pragma once

#include <chrono>
#include <string>

namespace quillon {

struct RepeatingNotification {
    int id;
    std::chrono::seconds delay;
    std::chrono::seconds interval;
    std::string title;
    std::string text;
    std::string profile;  ///< Names the icon and the sound.
    int badge;
};

struct SchedulerOptions {
    bool gameHandlesNotifications;  ///< Instead of the phone, when one falls due during play.
    int firstId;
    bool incrementsIds;
};

/// The phone's scheduler of local notifications. What it is given outlives the run.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Nothing can be scheduled before this.
    virtual void initialise(const SchedulerOptions& options) = 0;
    /// Replaces any notification with the same id. False if it could not be scheduled.
    virtual bool schedule(const RepeatingNotification& notification) = 0;
};

}  // namespace quillon
