/*
 * Goes round the rooms in number order: a room's player finishes it, a tap on the next button
 * follows, and waiting for the next scene by name checks that the tap led on.
 */
#include "tests/players/ring.h"

#include <stdexcept>

#include "tests/players/player.h"
#include "tests/players/sight.h"

namespace players {
namespace {

void awaitScene(harness::Game& game, const std::string& name) {
  // The limit is 15 seconds of game time from the call; a scene already open returns without
  // running a frame.
  for (const Seconds deadline = game.time() + 15s; game.sceneName() != name; game.frame()) {
    if (game.time() > deadline) throw std::runtime_error("scene " + game.sceneName() + " does not lead to " + name);
  }
}

void tap(harness::Game& game, const std::string& stem) {
  const engine::Sprite& button = *game.shown(stem).at(0);
  game.down(touchPointOf(game, button, harness::screenBox(button).centre()));
  game.up();
}

}  // namespace

void playRing(harness::Game& game) {
  awaitScene(game, "title");
  game.wait(3s);
  tap(game, "Playpck");
  game.wait(5.5s);
  tap(game, "Gate_level1");
  for (int room = 1; room <= rooms::roomsInRing; ++room) {
    awaitScene(game, std::to_string(room));
    playerFor(game)->finish();
    tap(game, "nextpck");
  }
  awaitScene(game, "1");
}

}  // namespace players
