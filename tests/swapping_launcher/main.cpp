// The desktop launcher swapping its window after every frame, even one that changed nothing, to be measured beside
// the one that leaves those swaps out.

#include <iostream>

#include "app/entry.h"
#include "platform/launcher/launcher.h"

int main() {
  std::clog.rdbuf(std::cout.rdbuf());
  try {
    app::reopenRoomsAfterFaults();
    platform::Launcher(
        app::loadGame(), TIDY_ASSETS_DIR, [](const std::string&) {}, platform::Launcher::StillFrames::Swapped)
        .run();
  } catch (const std::exception& error) {
    std::cerr << "swapping-launcher: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
