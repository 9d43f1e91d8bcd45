#pragma once

#include "platform/store.h"
#include "shell/keys.h"

namespace quillon {

inline constexpr int kFirstLevel = 1;
inline constexpr int kLastLevel = 165;
inline constexpr int kLevelsPerBlock = 5;
inline constexpr int kFullLives = 5;

inline int storedLevel(const Store& store) {
    return store.getInt(key::kLevel, kFirstLevel);
}

/// A bonus video is offered after the third level of each block.
inline bool offersBonus(int level) {
    return level <= kLastLevel && level % kLevelsPerBlock == 3;
}

}  // namespace quillon
