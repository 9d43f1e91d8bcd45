#pragma once

#include <map>
#include <string>

#include "support/test_game.h"

namespace quillon::test {

/// The last of the extra levels.
inline constexpr int kHighestLevel = 189;

/// How often each button was pressed.
using Presses = std::map<std::string, int>;

/// A visible object of this name on which a finger would land, or null.
Node* reachable(TestGame& game, std::string_view name);

/// Presses on through whatever screens are open, until a level can be played or the credits roll.
void goOn(TestGame& game, Presses& presses);

/// Plays from the level on show through level `last` and the screens after it, by raw input alone.
/// Throws if a level comes out of turn or a life is lost.
void playThrough(TestGame& game, int last, Presses& presses);

}  // namespace quillon::test
