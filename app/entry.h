#pragma once

#include "engine/application.h"

namespace app {

/// Where the library begins. The application is made by the first call and lasts as long as the process.
engine::Application& loadGame();

}  // namespace app
