#pragma once

#include <filesystem>
#include <map>

#include "platform/cards.h"
#include "platform/clock.h"
#include "platform/journal.h"
#include "platform/notifications.h"

namespace quillon {

/// Keeps its schedule in a file, and shows a notice for whatever falls due while the game is running.
class TestNotifications final : public Notifications {
public:
    TestNotifications(std::filesystem::path file, const Clock& clock, Cards& cards, Journal& journal);

    void initialise(const SchedulerOptions& /*options*/) override { initialised_ = true; }
    bool schedule(const RepeatingNotification& notification) override;
    /// Once a step.
    void showWhatIsDue();

private:
    struct Entry {
        std::chrono::local_seconds due;
        std::chrono::seconds interval;
        std::string title;
        std::string text;

        void advancePast(LocalTime now);
    };

    void load();
    bool save() const;

    std::filesystem::path file_;
    const Clock& clock_;
    Cards& cards_;
    Journal& journal_;
    std::map<int, Entry> entries_;
    bool initialised_ = false;
};

}  // namespace quillon
