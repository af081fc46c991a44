/*
 * Makes the player for the open room by looking up the room's number in a fixed table of factory
 * functions.
 */
#include "tests/players/players.h"

#include <map>
#include <stdexcept>

namespace players {

std::unique_ptr<Player> playerFor(harness::Game& game) {
  static const std::map<int, std::unique_ptr<Player> (*)(harness::Game&)> table{
      {1, gatePlayer},    {2, windowPlayer}, {3, gardenPlayer}, {4, bedroomPlayer}, {5, bathroomPlayer},
      {6, balconyPlayer}, {7, parrotPlayer}, {8, hallPlayer},   {9, pianoPlayer},
  };
  if (game.room() == nullptr) throw std::runtime_error("no room is open");
  // A number without an entry makes at() throw std::out_of_range.
  return table.at(game.room()->number())(game);
}

}  // namespace players
