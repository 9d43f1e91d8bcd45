#pragma once

namespace quillon {

inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kGameplayScene = "GamePlay";

}  // namespace quillon
