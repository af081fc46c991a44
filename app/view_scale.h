#pragma once

#include "engine/node.h"

namespace app {

/// Now and every second: squeezes a room under the host's top banner once there is one, and keeps the music playing.
void viewScale(engine::Node& room);

}  // namespace app
