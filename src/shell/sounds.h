#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace quillon {

namespace sound {

inline constexpr std::string_view kNone;
inline constexpr std::string_view kCorrectAnswer = "CorrectAnswer";
inline constexpr std::string_view kLooseLife = "LooseLife";
inline constexpr std::string_view kLevelCompletion = "LevelCompletion";
inline constexpr std::string_view kLevelFail = "LevelFail";
inline constexpr std::string_view kBreakingGlass = "BreakingGlass";
inline constexpr std::string_view kBreakingGlasses = "BreakingGlasses";
inline constexpr std::string_view kBreakingTheEggs = "BreakingTheEggs";

}  // namespace sound

/// The sound is an object of its own, so it outlives the level that asked for it.
void playSound(Engine& engine, std::string_view effect);

/// Plays the effect that its object is named after, and then removes the object.
class SoundsPlay : public Component {
public:
    void start() override;
};

}  // namespace quillon
