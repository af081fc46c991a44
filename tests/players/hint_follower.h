#pragma once

#include "tests/players/player.h"

namespace players {

/// Plays a room through, and does what each new hint shows before its player goes on.
/// Returns a line for each hint that led nowhere, such as "7: nothing to pick up".
std::vector<std::string> followHints(harness::Game& game);

}  // namespace players
