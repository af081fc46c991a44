#pragma once

#include "tools/harness/game.h"

namespace players {

/// The pictures of a game in which things fall to a catcher along the bottom of the screen.
struct CatchPictures {
  std::string catcher;
  std::string falling;
};

/// A child who never misses: it picks the catcher up, holds it still, and moves it once under each thing that falls,
/// just as that thing reaches it, until the game lets go of the catcher or so many have fallen. The finger is lifted
/// at the end. Returns the number of moves.
int catchEveryFall(harness::Game& game, const CatchPictures& pictures, int falls);

}  // namespace players
