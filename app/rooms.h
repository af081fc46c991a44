#pragma once

#include <memory>

#include "engine/layer.h"

namespace app {

/// The scene of room 1 to 9, in the order of the ring. Null if there is no such room.
std::unique_ptr<engine::Scene> createRoom(int number);
/// The number of the room that a scene shows, or 0 for the other screens.
int roomNumberOf(const engine::Scene& scene);

}  // namespace app
