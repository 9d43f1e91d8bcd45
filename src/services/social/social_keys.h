#pragma once

#include <string_view>

/// The keys of the persisted store that only the social components use.
namespace quillon::key {

inline constexpr std::string_view kHasLoggedIn = "IsLoggedIn";
inline constexpr std::string_view kRecordName = "UserName";
inline constexpr std::string_view kRecordEmail = "Useremail";

inline constexpr std::string_view kFormName = "USERNAME";
inline constexpr std::string_view kFormEmail = "User_Email";
inline constexpr std::string_view kLoginStarted = "AlreadyLoggedIn";
inline constexpr std::string_view kEmailFetched = "Fetched";
inline constexpr std::string_view kLoginPaid = "FbScoreOnce";

}  // namespace quillon::key
