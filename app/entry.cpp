/*
 * Makes the application on first use, in a static local, and forwards the recovery switch to a
 * static flag that needs no application yet.
 */
#include "app/entry.h"

#include <iostream>

#include "app/game_app.h"

namespace app {

engine::Application& loadGame() {
  static GameApp game = [] {
    std::clog << "D/main: loadGame\n";
    return GameApp();
  }();
  return game;
}

void reopenRoomsAfterFaults(bool reopen) { GameApp::reopenRoomsAfterFaults = reopen; }

}  // namespace app
