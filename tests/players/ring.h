#pragma once

#include "tools/harness/game.h"

namespace players {

/// Plays by touches from the splash screen through every room, and stops when the first room opens again.
/// Throws std::runtime_error if a screen does not lead on.
void playRing(harness::Game& game);

}  // namespace players
