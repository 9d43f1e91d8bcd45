#pragma once

namespace quillon {

inline constexpr const char* kMenuScene = "MainMenu";
inline constexpr const char* kGameplayScene = "GamePlay";
/// For developers: nothing in the game leads there.
inline constexpr const char* kProbeScene = "Probes";

}  // namespace quillon
