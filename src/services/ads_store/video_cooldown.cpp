/*
 * Keeps the 900-second wait as a state and a start time in the store; `restart` only marks it, and
 * the next `advance` stamps the time.
 */
#include "services/ads_store/video_cooldown.h"

#include "shell/first_run.h"

namespace quillon {
namespace {

using namespace std::chrono;

constexpr seconds kCooldown{900};
constexpr std::string_view kStateKey = "hasKGetTimeGift";
constexpr std::string_view kStartKey = "timeGiftStart";

enum State { kStartsNow = 0, kStamped = 1, kNeverAsked = 2 };

}  // namespace

void VideoCooldown::restart() {
    store_.setInt(kStateKey, kStartsNow);
}

std::optional<bool> VideoCooldown::advance(LocalTime now) {
    // The default differs from `kStartsNow`, so a store without the key gets no stamp.
    if (store_.getInt(kStateKey, kNeverAsked) == kStartsNow) {
        store_.setString(kStartKey, formatTime(now, kDateTimeFormat));
        store_.setInt(kStateKey, kStamped);
    }
    const auto start = parseTime(store_.getString(kStartKey), kDateTimeFormat);
    if (!start) return std::nullopt;

    const auto age = now - *start;
    // The remainder keeps the sign of the age: a start 600 seconds ahead of `now` gives -600,
    // which ends the wait.
    const bool clockSetBack = duration_cast<seconds>(age) % days{1} < seconds{0};
    return clockSetBack || age > kCooldown;
}

}  // namespace quillon
