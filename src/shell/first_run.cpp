/*
 * Fills the persisted store with the values a new game needs and reads the install time back. A
 * first run writes a whole block of settings, counters and lists; after that, on each call, single
 * keys are added only where they are absent, so a store that already has progress gains new keys
 * without losing it.
 */
#include "shell/first_run.h"

#include <cstdint>
#include <string>

#include "engine/parsing.h"
#include "shell/keys.h"
#include "shell/progress.h"

namespace quillon {
namespace {

constexpr int kFirstRunHints = 10;

// The install time is stored as 100-nanosecond ticks since the year 1, under two bits that say "local".
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
constexpr Ticks kTicksAt1970{621'355'968'000'000'000};
constexpr std::uint64_t kLocalKind = 2ULL << 62;
constexpr std::uint64_t kTickMask = (1ULL << 62) - 1;

std::string serialised(LocalTime time) {
    // The sum is a count of ticks only while LocalTime is no finer than 100 ns, as chrono adds in
    // the finer unit.
    const auto ticks = static_cast<std::uint64_t>((time.time_since_epoch() + kTicksAt1970).count());
    // The kind sets the top bit, so the stored number is negative: midnight on 1 January 1970
    // becomes -8602016068854775808.
    return std::to_string(static_cast<std::int64_t>(ticks | kLocalKind));
}

void writeFirstRun(Store& store, LocalTime now) {
    for (const auto setting : {key::kMusic, key::kSound, key::kVibrate}) store.setInt(setting, 1);
    for (const auto flag : {key::kLiked, key::kRated, key::kHideRemoveAdsButton, key::kNotificationPopUp,
                            key::kPictureShared, key::kScoreShared}) {
        store.setInt(flag, 0);
    }
    store.setInt(key::kLevel, kFirstLevel);
    store.setInt(key::kLives, kFullLives);
    store.setInt(key::kHints, kFirstRunHints);

    std::string noneBought = "0";
    // Counting starts at 1 because the first slot is already in the text, which ends with 190
    // zeros and no trailing comma.
    for (int slot = 1; slot < kBoughtAnswerSlots; ++slot) noneBought += ",0";
    store.setString(key::kBoughtAnswers, noneBought);
    store.setString(key::kHintPrices, std::string(kFirstRunPrices));
    store.setString(key::kInstallTime, serialised(now));
    store.setString(key::kRewardVideoTime, formatTime(now, kDateTimeFormat));
}

}  // namespace

void writeDefaults(Store& store, LocalTime now) {
    const auto intIfAbsent = [&](std::string_view name, int value) {
        if (!store.has(name)) store.setInt(name, value);
    };
    const auto textIfAbsent = [&](std::string_view name, std::string value) {
        if (!store.has(name)) store.setString(name, std::move(value));
    };

    // writeFirstRun() overwrites its keys without looking, so removing the music key from a store
    // in use would reset level, lives and hints.
    if (!store.has(key::kMusic)) writeFirstRun(store, now);
    textIfAbsent(key::kInstallTimeText, formatTime(now, kDateTimeFormat));
    intIfAbsent(key::kReminderScheduled, 0);
    intIfAbsent(key::kRewardDay, 1);
    // Yesterday, so that the first reward is due at once.
    textIfAbsent(key::kRewardDate, formatTime(now - std::chrono::days{1}, kRewardDateFormat));
    for (int level = kFirstLevel; level <= kLastLevel; ++level) {
        if (offersBonus(level)) intIfAbsent(key::bonusTaken(level), 0);
    }
}

std::optional<LocalTime> installTime(const Store& store) {
    const auto value = parseNumber<std::int64_t>(store.getString(key::kInstallTime));
    if (!value) return std::nullopt;
    // The mask is applied to the unsigned value to drop the two kind bits. The negative example in
    // serialised() gives 621355968000000000 again, which is 1970 once the offset is taken off.
    const Ticks ticks{static_cast<std::int64_t>(static_cast<std::uint64_t>(*value) & kTickMask)};
    return LocalTime{std::chrono::duration_cast<LocalTime::duration>(ticks - kTicksAt1970)};
}

}  // namespace quillon
