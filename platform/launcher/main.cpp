/*
 * Starts the game in a window, and turns a failure into a line on standard error and a failing
 * exit status. The assets folder is found first, since the launcher is built on it; an exception
 * from there, from loading the game or from running it ends in the one handler.
 */
#include <iostream>
#include <set>

#include "app/entry.h"
#include "platform/launcher/launcher.h"

namespace {

void complain(const std::string& message) { std::cerr << "tidy-castle: " << message << '\n'; }

std::filesystem::path findAssets() {
  const platform::Owned<char, SDL_free> home(SDL_GetBasePath());
  if (!home) throw platform::SdlError("cannot tell where the program is");
  std::filesystem::path assets = std::filesystem::path(home.get()) / "assets";
  if (!std::filesystem::is_directory(assets)) throw std::runtime_error("no assets folder at " + assets.string());
  return assets;
}

}  // namespace

int main() {
  // The game's log goes to standard output, which leaves standard error to what has gone wrong.
  std::clog.rdbuf(std::cout.rdbuf());
  try {
    const std::filesystem::path assets = findAssets();
    std::set<std::string> missing;
    app::reopenRoomsAfterFaults();
    platform::Launcher(app::loadGame(), assets, [&missing](const std::string& file) {
      // `insert` tells whether the name is new, so a file asked for again and again is reported
      // once.
      if (missing.insert(file).second) complain("cannot load \"" + file + '"');
    }).run();
  } catch (const std::exception& error) {
    complain(error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
