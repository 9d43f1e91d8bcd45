/*
 * Follows the daily reminder from the computed first delay, through the schedule file in the data
 * folder, to the notice on screen. The file alone links one run to the next: the restart test
 * gives its second game an empty save and only the first game's folder. Whole games are driven by
 * scripts, whereas the last test uses the notification class alone, with a clock that it moves by
 * hand.
 */
#include <gmock/gmock.h>

#include "app/options.h"
#include "platform/private_files.h"
#include "platform/standins/test_notifications.h"
#include "services/social/notification_calculate.h"
#include "support/test_game.h"

namespace quillon::test {
namespace {

TEST(Reminder, FirstDelay) {
    // Stands for an empty result in the table; the accepted times there all give positive delays.
    constexpr int kRefused = -1;
    struct Case {
        const char* time;
        std::string now;
        int seconds;
    };
    // A time already past moves to the next day: from 09:30:15 to 08:00 is 22 h 29 min 45 s, or
    // 80985 seconds. Within the reminder's own minute the wait is a full 86400. From 08:10:05 the
    // delay to 08:30 is 1255 seconds, which ends at 08:31:00, while 1785 from 07:30:15 ends at
    // 08:00:00 exactly. 12 AM is midnight, 20 PM stays 20, and a missing half of the day, a word
    // for the hour or minute 60 is refused.
    for (const auto& [time, now, seconds] : std::initializer_list<Case>{{"08:00:AM", "07:30:15", 1785},
                                                                        {"08:00:AM", "09:30:15", 80985},
                                                                        {"08:00:AM", "08:30:00", 84600},
                                                                        {"08:00:AM", "08:00:30", 86400},
                                                                        {"08:30:AM", "08:10:05", 1255},
                                                                        {"08:00:PM", "19:00:00", 3600},
                                                                        {"12:00:PM", "11:00:00", 3600},
                                                                        {"12:00:AM", "23:00:00", 3600},
                                                                        {"20:00:PM", "19:00:00", 3600},
                                                                        {"08:00", "07:00:00", kRefused},
                                                                        {"eight:00:AM", "07:00:00", kRefused},
                                                                        {"08:60:AM", "07:00:00", kRefused}}) {
        const auto delay = firstReminderDelay(time, parseTime("2026-03-04T" + now, kClockFormat).value());
        EXPECT_EQ(delay ? delay->count() : kRefused, seconds) << time << " at " << now;
    }
}

TEST(Reminder, IsScheduledOnceAndShowsWhenDueAfterARestart) {
    TestGame first({.clock = "2026-03-04T07:00:00"});
    // The second scene gives the game another chance to schedule, yet one event is expected in
    // all.
    first.play("wait 6\nexpect FirstTimeInstall 1\nscene MainMenu\nwait 6");
    EXPECT_THAT(first.takeEvents("notification"),
                testing::ElementsAre("Your DAILY REWARD is ready to GRAB. PLAY ON!"));

    // The first reminder has passed unseen; the second comes half an hour earlier in the day.
    HeadlessGame second(Resources::standard("a"), parseTime("2026-03-05T07:29:50", kClockFormat).value(),
                        {.save = {std::make_unique<MemorySave>()}, .dataFolder = first.dataFolder().path()});
    Interpreter player(second);
    // The new save lacks the mark that the first run left, so the script sets it to keep this run
    // from scheduling afresh. From 07:29:50 the waits reach 07:29:59, still without a notice, then
    // 07:30:01 with it, and six seconds later it has gone.
    player.play("set FirstTimeInstall int 1\nwait 2\nexpect-hidden notice\nwait 7\nexpect-hidden notice");
    player.play("wait 2\nexpect-shown notice\nwait 6\nexpect-hidden notice");
}

TEST(Reminder, ThatReplacesANoticeAsASceneLoadsLeavesTheGameRunning) {
    // Due each second from the first, so that the second one takes the place of the first.
    const TemporaryFolder folder;
    folder.write("notifications.json", R"([{"id": 1, "due": "2026-03-04 10:00:01", "interval": 1,
                                            "title": "Quillon", "text": "Come back"}])");
    HeadlessGame game(Resources::standard("a"), parseTime("2026-03-04T10:00:00", kClockFormat).value(),
                      {.save = {std::make_unique<MemorySave>()}, .dataFolder = folder.path()});
    Interpreter player(game);
    // The first notice is up after 60 frames. Another 59 stop just short of the second, so it
    // falls due on the very frame that follows the scene load.
    player.play("frames 60\nexpect-shown notice\nframes 59\nscene GamePlay\nframes 1\nexpect-shown notice");
    player.play("wait 2\nexpect-text counter \"1 of 165\"");
}

// Keeps the text of each notice in order, and ignores cards and the banner.
struct Notices final : Cards {
    void show(Card /*card*/) override {}
    void notice(const std::string& text) override { shown.push_back(text); }
    void setBannerShown(bool /*shown*/) override {}

    std::vector<std::string> shown;
};

// Moves only when the test changes its time, which starts one minute before the saved
// notifications are due.
struct StoppedClock final : Clock {
    LocalTime now() const override { return time; }

    LocalTime time = parseTime("2026-03-04T08:59:00", kClockFormat).value();
};

TEST(Reminder, AScheduleFileKeepsOnlyTheNotificationsThatItCanHold) {
    // The id and interval go in as raw text, so that numbers too large for an integer can be
    // written. The notice's text repeats both and so tells which record was shown.
    const auto saved = [](const std::string& id, const std::string& interval) {
        return R"({"id": )" + id + R"(, "due": "2026-03-04 09:00:00", "interval": )" + interval +
               R"(, "title": "Due", "text": ")" + id + " every " + interval + R"("})";
    };
    const TemporaryFolder folder;
    // Each of the first four records has one value that cannot be held: an id or an interval of
    // 1e99, an id beyond 32 bits, and a negative interval. They are dropped singly, without losing
    // the fifth.
    const auto file =
        folder.write("notifications.json", "[" + saved("1e99", "60") + ", " + saved("2", "1e99") + ", " +
                                               saved("5000000000", "60") + ", " + saved("3", "-60") + ", " +
                                               saved("4", "60") + "]");
    StoppedClock clock;
    Notices cards;
    Journal journal;
    {
        TestNotifications notifications(file, clock, cards, journal);
        // At 09:01 the reminder is a minute late and its interval of 60 seconds has passed once
        // more, but it is shown a single time.
        clock.time += std::chrono::minutes(2);
        notifications.showWhatIsDue();
        EXPECT_THAT(cards.shown, testing::ElementsAre("Due: 4 every 60"));
    }

    // The earlier object has ended with its block, so the new one meets only this broken text and
    // must set it aside unchanged.
    folder.write("notifications.json", "[{");
    const TestNotifications reread(file, clock, cards, journal);
    EXPECT_EQ(readFile(folder.path() / "notifications.json.damaged-1"), "[{");
}

}  // namespace
}  // namespace quillon::test
