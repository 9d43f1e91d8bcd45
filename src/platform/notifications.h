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

/// The phone's scheduler of local notifications. What it is given outlives the run.
class Notifications {
public:
    virtual ~Notifications() = default;

    /// Replaces any notification with the same id. False if it could not be scheduled.
    virtual bool schedule(const RepeatingNotification& notification) = 0;
};

}  // namespace quillon
