/*
 * Names the entries of the persisted store, so that the code that writes a value and the code that
 * reads it back, perhaps in a later run, share one spelling. Fixed entries are constants, while
 * bonusTaken builds a key for each level.
 */
#pragma once

#include <string>
#include <string_view>

/// The keys of the persisted store. Saves depend on their spelling.
namespace quillon::key {

// Written before a scene load or a replacement, which then shows this level.
inline constexpr std::string_view kLevel = "UnLockLevelNo";
inline constexpr std::string_view kLives = "LifeValue";
// Seconds as a float, from which start() runs the countdown except at levels 1 and 9.
inline constexpr std::string_view kCarriedSeconds = "IqTimer";
// The countdown as last shown, rewritten at each tick.
inline constexpr std::string_view kCountdownText = "tempStr";
inline constexpr std::string_view kHints = "CurrentCheat";
inline constexpr std::string_view kHintPrices = "RequiredCheatValue";
inline constexpr std::string_view kBoughtAnswers = "UnlockedCheats";

inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kSound = "Sound";
inline constexpr std::string_view kVibrate = "Vibrate";

inline constexpr std::string_view kLiked = "LikeUsDone";
inline constexpr std::string_view kRated = "RateUsOnce";
// Concerns the button alone: the HUD asks advertsRemoved() about the adverts themselves.
inline constexpr std::string_view kHideRemoveAdsButton = "RemoveAds";
inline constexpr std::string_view kAdvertsRemoved = "adsremoved";
// Set to 1 to let the countdown run on; the HUD's update() puts it back to 0.
inline constexpr std::string_view kResumeAfterPurchase = "IsSomethigDone";
inline constexpr std::string_view kBannerRequested = "isStartBads";
inline constexpr std::string_view kLoginState = "FbDone";
inline constexpr std::string_view kPictureShared = "ShareImageFBOnce";
inline constexpr std::string_view kScoreShared = "ShareScoreFBOnce";

inline constexpr std::string_view kReminderScheduled = "FirstTimeInstall";
inline constexpr std::string_view kRewardDay = "RewardDayCount";
inline constexpr std::string_view kRewardDate = "DailyRewardWeekCheat";
inline constexpr std::string_view kInstallTime = "InstallTime";
inline constexpr std::string_view kInstallTimeText = "InstallTime3";
inline constexpr std::string_view kRewardVideoTime = "RewordVideoTimer";
inline constexpr std::string_view kNotificationPopUp = "OnNotificationPopUp";

/// 1 once the bonus video that follows this level has been asked for.
inline std::string bonusTaken(int level) {
    // Level 3 gives "After3LevelPopup".
    return "After" + std::to_string(level) + "LevelPopup";
}

}  // namespace quillon::key
