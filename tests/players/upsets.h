#pragma once

#include <string>

#include "tests/players/player.h"

namespace players {

/// How a gesture can end otherwise than its player meant: the finger lets go somewhere awkward, or the game is taken
/// from under it.
enum class Upset {
  LowerLeftCorner,
  LowerRightCorner,
  UpperLeftCorner,
  UpperRightCorner,
  UnderExitButton,
  UnderNextButton,   ///< where it stands once the room is done
  UnderOtherButton,  ///< a page, done or choice button, where one shows
  FarOff,
  BackAndNo,
  Cancel,
};

std::string nameOf(Upset upset);

/// Where a room's buttons stand on the screen in a clean play.
struct Landmarks {
  Vec2 nextButton;                 ///< at the end
  std::vector<Vec2> otherButtons;  ///< wherever one shows at some time
};

/// Plays the room through with its player, notes where its buttons show, and lets it settle.
Landmarks playCleanly(harness::Game& game);

/// Plays the room through with its player, and upsets the drag of every thing at every step: in the hall and the piano
/// room, at every step that their chain sets up. Back and No also come once at every step, while nothing is held.
/// Returns when the room has ended and settled, or throws as its player does, or if a thing let go stays out of reach.
void playUpset(harness::Game& game, Upset upset, const Landmarks& landmarks);

}  // namespace players
