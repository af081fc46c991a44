#pragma once

#include "tests/players/player.h"

namespace players {

/// Plays a room through, and copies each new hint exactly before its player goes on: a tap where the pointer or the
/// tap hand points, or a press where the pointer starts, a drag to where it ends in the time it takes, and a little
/// rubbing there.
/// Returns a line for each hint after which no step was written, and nothing faded, showed, grew or took a new picture,
/// such as "7: nothing to pick up" or "9: ends off target". What the finger carries does not count, nor what only
/// moves. And a line for each tap whose fingertip touches none of what answers it, but only the clear part of its
/// picture, such as "12: taps at 150, 600 where nothing of QZ_PBox_Close.png is drawn".
std::vector<std::string> followHints(harness::Game& game);

}  // namespace players
