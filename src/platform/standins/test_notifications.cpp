/*
 * Keeps repeating notifications by id, in memory and in a JSON file, and shows those that are due
 * as notices in the game. The constructor restores the file's entries, and schedule adds or
 * replaces one and writes them all back. No timer runs here: a notice appears only when
 * showWhatIsDue is called after its time.
 */
#include "platform/standins/test_notifications.h"

#include <cstdint>
#include <optional>
#include <utility>

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/private_files.h"

namespace quillon {
namespace {

using std::chrono::seconds;

constexpr const char* kDueFormat = "%Y-%m-%d %H:%M:%S";

/// Nothing unless it is a whole number that an int can hold.
std::optional<int> wholeNumber(const nlohmann::json& value) {
    // The library stores non-negative integers as unsigned, and these are tested first because
    // is_number_integer is true for them too. 3000000000 is refused as too large for an int, and
    // 2.0 because it is a floating-point number.
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
    }
    if (!value.is_number_integer()) return std::nullopt;
    const auto number = value.get<std::int64_t>();
    return std::in_range<int>(number) ? std::optional(static_cast<int>(number)) : std::nullopt;
}

}  // namespace

void TestNotifications::Entry::advancePast(LocalTime now) {
    // Jumps over all missed times at once and lands strictly after now. Due at 10:00:00 with an
    // interval of 10 s, at 10:00:25 it moves by (25 / 10 + 1) * 10 = 30 s to 10:00:30. The
    // interval is the divisor, so it must not be zero.
    if (due <= now) due += (floor<seconds>(now - due) / interval + 1) * interval;
}

TestNotifications::TestNotifications(std::filesystem::path file, const Clock& clock, Cards& cards,
                                     Journal& journal)
    : file_(std::move(file)), clock_(clock), cards_(cards), journal_(journal) {
    load();
}

bool TestNotifications::schedule(const RepeatingNotification& notification) {
    if (!initialised_) return false;
    // An id that is already scheduled is replaced, and its delay counts from now.
    entries_[notification.id] = {floor<seconds>(clock_.now()) + notification.delay, notification.interval,
                                 notification.title, notification.text};
    journal_.record({"notification",
                     notification.text,
                     {{"delay", notification.delay.count()}, {"repeat", notification.interval.count()}}});
    return save();
}

void TestNotifications::showWhatIsDue() {
    for (auto& [id, entry] : entries_) {
        const LocalTime now = clock_.now();
        if (now < entry.due) continue;
        cards_.notice(entry.title + ": " + entry.text);
        // However many intervals have passed, one notice is shown. The new time is not saved,
        // which does no harm as load moves old times forward itself.
        entry.advancePast(now);
    }
}

void TestNotifications::load() {
    try {
        // Without a readable file the list counts as empty, which is no error.
        for (const auto& saved : nlohmann::json::parse(readFile(file_).value_or("[]"))) {
            const auto due = parseTime(saved.at("due"), kDueFormat);
            const auto id = wholeNumber(saved.at("id"));
            const auto interval = wholeNumber(saved.at("interval"));
            if (!due || !id || !interval || *interval <= 0) {
                log::error(file_.string() +
                           ": a notification whose time, id or interval is out of reach is dropped");
                continue;
            }
            Entry entry{floor<seconds>(*due), seconds{*interval}, saved.at("title"), saved.at("text")};
            // What fell due while the game was closed has no call to bring the player back now.
            entry.advancePast(clock_.now());
            entries_[*id] = std::move(entry);
        }
    } catch (const nlohmann::json::exception& fault) {
        // Reached for broken JSON as well as for a missing or mistyped field. Entries read before
        // the fault stay scheduled.
        const auto aside = setAside(file_);
        log::error(file_.string() + ": " + fault.what() +
                   (aside ? "; it was moved to " + aside->string() : ""));
    }
}

bool TestNotifications::save() const {
    auto saved = nlohmann::json::array();
    for (const auto& [id, entry] : entries_) {
        saved.push_back({{"id", id},
                         {"due", formatTime(entry.due, kDueFormat)},
                         {"interval", entry.interval.count()},
                         {"title", entry.title},
                         {"text", entry.text}});
    }
    return writePrivateFile(file_, saved.dump());
}

}  // namespace quillon
