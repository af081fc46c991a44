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

/// Plays the room through with its player, and upsets the first drag at every step: in the hall and the piano room,
/// at every step that their chain sets up. Back and No also come once at every step, while nothing is held. Returns
/// when the room has ended and settled, or throws as its player does. `nextButtonPlace` is on the screen.
void playUpset(harness::Game& game, Upset upset, Vec2 nextButtonPlace);

}  // namespace players
