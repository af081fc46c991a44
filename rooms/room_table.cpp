#include "app/rooms.h"

namespace app {

std::unique_ptr<engine::Scene> createRoom(int /*number*/) { return nullptr; }

}  // namespace app
