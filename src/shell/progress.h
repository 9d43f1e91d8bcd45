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

/// The first level of the block of five. Outside the run there are no checkpoints to fall back to.
inline int checkpoint(int level) {
    if (level < kFirstLevel || level > kLastLevel) return level;
    return level - (level - kFirstLevel) % kLevelsPerBlock;
}

/// Hints, bought answers, settings and flags stay.
inline void resetProgress(Store& store) {
    store.setInt(key::kLevel, kFirstLevel);
    store.setInt(key::kLives, kFullLives);
    store.setFloat(key::kCarriedSeconds, 0);
}

inline bool advertsRemoved(const Store& store) {
    return store.getInt(key::kAdvertsRemoved) != 0;
}

/// The value of `key::kLoginState` after a login with the social network.
inline constexpr int kLoggedIn = 2;

inline bool loggedIn(const Store& store) {
    return store.getInt(key::kLoginState) == kLoggedIn;
}

}  // namespace quillon
