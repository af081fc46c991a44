/*
 * Declares the factories that give a caller sole ownership of a player for one room; windowPlayer,
 * for one, builds a class that stays hidden in its own source file.
 */
#pragma once

#include "tests/players/player.h"

namespace players {

std::unique_ptr<Player> gatePlayer(harness::Game& game);
std::unique_ptr<Player> windowPlayer(harness::Game& game);
std::unique_ptr<Player> gardenPlayer(harness::Game& game);
std::unique_ptr<Player> bedroomPlayer(harness::Game& game);
std::unique_ptr<Player> balconyPlayer(harness::Game& game);
std::unique_ptr<Player> bathroomPlayer(harness::Game& game);
std::unique_ptr<Player> parrotPlayer(harness::Game& game);
std::unique_ptr<Player> hallPlayer(harness::Game& game);
std::unique_ptr<Player> pianoPlayer(harness::Game& game);

}  // namespace players
