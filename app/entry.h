#pragma once

#include "engine/application.h"

namespace app {

/// Where the library begins. The application is made by the first call and lasts as long as the process.
engine::Application& loadGame();

/// The shipped game's last line, asked for before the launch: a fault that escapes a room is written to the log and
/// the room opens afresh, where it would otherwise end the game. Tests and tools leave it off, so that no fault hides.
void reopenRoomsAfterFaults(bool reopen = true);

}  // namespace app
