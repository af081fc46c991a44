/*
 * Runs the built game through a shell in an empty folder, which also serves as its data folder,
 * and judges it by its exit status and the lines it wrote to stderr.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <fstream>

#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RealLauncher : public testing::Test {
 protected:
  /// Runs a command in another folder and without a display, and returns its status.
  int run(const std::string& command) {
    // The unset comes before the command, so that a test can still set SDL_VIDEODRIVER for its own
    // run. In a chain of commands the redirections bind to the last one.
    const std::string line = "cd '" + folder.path().string() +
                             "' && unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER && export XDG_DATA_HOME=\"$PWD\" && " +
                             command + " >/dev/null 2>errors";
    const int status = std::system(line.c_str());
    std::ifstream file(folder / "errors");
    for (std::string error; std::getline(file, error);) errors.push_back(error);
    return WEXITSTATUS(status);
  }

  const std::string launcher = "'" TIDY_ASSETS_DIR "/../tidy-castle'";
  ScratchFolder folder;
  std::vector<std::string> errors;
};

TEST_F(RealLauncher, SaysThatThereIsNoDisplay) {
  EXPECT_EQ(run(launcher), 1);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot open a display")));
}

TEST_F(RealLauncher, SaysThatThereIsNoContext) {
  EXPECT_EQ(run("SDL_VIDEODRIVER=dummy " + launcher), 1);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("OpenGL ES 2")));
}

TEST_F(RealLauncher, SaysThatThereAreNoAssets) {
  // The copy stands away from the assets folder, while LD_LIBRARY_PATH points to where the program
  // came from.
  EXPECT_EQ(run("cp " + launcher + " . && LD_LIBRARY_PATH='" TIDY_ASSETS_DIR "/..' ./tidy-castle"), 1);
  EXPECT_THAT(errors, ElementsAre(HasSubstr("no assets folder")));
}

TEST_F(RealLauncher, PlaysWithoutASoundDeviceUntilAskedToQuit) {
  // The splash screen writes the preferences, so the game is under way once they are there.
  std::ofstream(folder / "script") << launcher << R"( &
      while [ ! -f tidy-castle/preferences.txt ] && kill -0 $!; do sleep 0.1; done
      sleep 0.3; kill $!; wait $!)";
  // The script ends with the status of `wait`, which is the game's own, so 0 means that it quit in
  // good order on the signal from `kill`. Had `timeout` cut it short, the status would be 124.
  EXPECT_EQ(run("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=none timeout 60 sh script"), 0);
  EXPECT_THAT(errors, testing::Not(testing::Contains(HasSubstr("tidy-castle:"))));
}

}  // namespace
}  // namespace platform
