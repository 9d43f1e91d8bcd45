#pragma once

#include <optional>
#include <string_view>

#include "platform/clock.h"
#include "platform/store.h"

namespace quillon {

/// The price in hints of each level's answer.
inline constexpr std::string_view kFirstRunPrices =
    "3,3,3,3,3,3,5,5,3,5,5,3,5,5,5,3,3,3,3,3,3,5,5,5,5,5,5,5,3,3,5,3,5,3,5,"
    "5,5,3,4,3,5,5,5,3,5,5,4,3,4,3,4,4,5,4,5,3,4,3,5,5,5,3,5,5,5,5,7,5,7,7,"
    "7,10,5,7,10,5,7,7,7,5,7,10,7,7,7,7,10,7,10,7,5,10,7,10,5,10,7,7,10,10,7,10,10,10,5,"
    "10,7,7,7,10,5,10,7,7,10,7,7,5,7,5,7,5,7,7,7,7,5,7,7,7,10,7,10,10,5,10,10,7,10,10,"
    "7,10,7,10,10,7,10,10,10,10,10,7,10,7,7,10,10,10,10,7,10,10,10,7,10";
inline constexpr int kBoughtAnswerSlots = 190;
inline constexpr const char* kDateTimeFormat = "%m/%d/%Y %H:%M:%S";
inline constexpr const char* kRewardDateFormat = "%d-%m-%Y";

/// Writes the defaults that the store lacks. The absence of the music setting marks a first run.
void writeDefaults(Store& store, LocalTime now);

/// When the game first ran; nothing if the store does not hold a readable time.
std::optional<LocalTime> installTime(const Store& store);

}  // namespace quillon
