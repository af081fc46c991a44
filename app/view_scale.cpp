/*
 * Runs one tick directly, because the repeating action waits a second before its own.
 */
#include "app/view_scale.h"

#include "app/game_app.h"

namespace app {

using namespace engine;

void viewScale(Node& room) {
  const auto tick = [&room] { GameApp::GetBannerHeight(room); };
  tick();
  room.run(forever(wait(1s), call(tick)));
}

}  // namespace app
