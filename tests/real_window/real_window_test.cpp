// The real program in a real window, worked by xdotool. Needs an X display of at least 1024 × 1280 to itself.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <optional>
#include <sstream>
#include <thread>

#include "app/entry.h"
#include "platform/gles/window_buffer.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/offscreen.h"
#include "tests/platform/scratch_folder.h"
#include "tests/real_window/x_window.h"
#include "tools/harness/game.h"

namespace {

using namespace std::chrono_literals;
using engine::Box;
using engine::Vec2;
using Picture = std::vector<engine::Colour>;

constexpr Vec2 playButton{178, 422};
constexpr Vec2 gateButton{620, 910};
constexpr Vec2 cutter{620, 150};
constexpr Vec2 creeper{78, 517};
constexpr Box aroundCreeper{0, 380, 120, 470};
constexpr Vec2 yes{184, 63};
constexpr Vec2 no{384, 63};

/// What the window should come to show, from the same game run offscreen.
struct Expected {
  Picture title, select, gate, creeperCut, popup;

  Expected() {
    platform::Offscreen screen(TIDY_ASSETS_DIR, [](const std::string&) {});
    harness::Game game({.assets = TIDY_ASSETS_DIR, .graphics = &screen.graphics()});
    const auto after = [&](engine::Seconds time) {
      game.wait(time);
      return screen.capture();
    };
    game.open("title");
    title = after(4s);
    game.open("select");
    select = after(5s);
    game.open("1");
    gate = after(2s);
    game.down(cutter);
    game.move(creeper);
    game.up();
    creeperCut = after(6s);
    game.key();
    popup = after(0s);
  }
};

bool resembles(const Picture& seen, const Picture& expected, const Box& part) {
  int alike = 0;
  for (int row = 1024 - static_cast<int>(part.top); row < 1024 - static_cast<int>(part.bottom); ++row) {
    for (int column = static_cast<int>(part.left); column < static_cast<int>(part.right); ++column) {
      const engine::Colour a = seen.at(row * 768 + column);
      const engine::Colour b = expected.at(row * 768 + column);
      if (std::abs(a.red - b.red) + std::abs(a.green - b.green) + std::abs(a.blue - b.blue) < 24) ++alike;
    }
  }
  return static_cast<float>(alike) > 0.75f * part.size().width * part.size().height;
}

// Only then is a frame painted straight on the window, where it changed. First, since a window without a display,
// once made, is the only kind that SDL makes from then on.
TEST(DesktopWindow, SaysHowOldItsPixelsAreOrKeepsThem) {
  const platform::GlWindow window(platform::GlWindow::Display::Desktop, app::loadGame().surfaceAttributes());
  EXPECT_TRUE(platform::ageOfWindowBuffer().has_value());
}

/// The processor time that a process has taken so far, on all its threads.
std::chrono::duration<double> processorTime(pid_t process) {
  std::ifstream file("/proc/" + std::to_string(process) + "/stat");
  const std::string stat{std::istreambuf_iterator<char>(file), {}};
  // Its fields follow its name, which may hold anything, in brackets; the times spent for itself and in the kernel
  // are the 12th and 13th after the name and state.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  const std::vector<std::string> values{std::istream_iterator<std::string>(fields), {}};
  const double ticks = std::stod(values.at(11)) + std::stod(values.at(12));
  return std::chrono::duration<double>(ticks / static_cast<double>(sysconf(_SC_CLK_TCK)));
}

/// The X server of this display, if it can be found among the processes.
std::optional<pid_t> xServer() {
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) return std::nullopt;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    std::ifstream file(entry.path() / "cmdline");
    std::vector<std::string> words;
    for (std::string word; std::getline(file, word, '\0');) words.push_back(word);
    const bool isServer = !words.empty() && (words[0].ends_with("Xvfb") || words[0].ends_with("Xorg"));
    if (isServer && std::ranges::find(words, display) != words.end()) return std::stoi(entry.path().filename());
  }
  return std::nullopt;
}

/// What a program and the X server take of the processor over a while in which nothing is done.
struct Cost {
  std::chrono::duration<double> game;
  std::optional<std::chrono::duration<double>> server;
};

Cost costOfWaiting(pid_t game, std::chrono::seconds time) {
  const std::optional<pid_t> server = xServer();
  const auto serverTime = [&] { return server ? std::optional(processorTime(*server)) : std::nullopt; };
  const auto gameBefore = processorTime(game);
  const auto serverBefore = serverTime();
  std::this_thread::sleep_for(time);
  Cost cost{processorTime(game) - gameBefore, std::nullopt};
  if (serverBefore) cost.server = *serverTime() - *serverBefore;
  return cost;
}

std::ostream& operator<<(std::ostream& out, const Cost& cost) {
  out << std::fixed << std::setprecision(2) << cost.game.count() << " s in the game, ";
  if (cost.server) return out << cost.server->count() << " s in the X server";
  return out << "the X server not found";
}

class RealWindow : public testing::Test {
 public:
  ~RealWindow() override { stop(); }

 protected:
  void launch(const std::string& program = TIDY_ASSETS_DIR "/../tidy-castle") {
    std::string shell = "sh";
    std::string option = "-c";
    std::string command =
        "XDG_DATA_HOME='" + home.path().string() + "' SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec '" + program + "'";
    std::array<char*, 4> words{shell.data(), option.data(), command.data(), nullptr};
    if (posix_spawnp(&game, "sh", nullptr, nullptr, words.data(), environ) != 0) throw std::runtime_error("no shell");
  }
  void stop() {
    if (game != 0 && waitpid(game, nullptr, WNOHANG) == 0) {
      kill(game, SIGKILL);
      waitpid(game, nullptr, 0);
    }
    game = 0;
  }

  /// Waits for the window to show a picture, making a gesture now and then as a child would if nothing happens.
  static bool comesToShow(
      const XWindow& window, const Picture& expected, const Box& part = harness::screen,
      const std::function<void()>& gesture = [] {}) {
    for (int attempt = 0; attempt < 100; ++attempt) {
      gesture();
      std::this_thread::sleep_for(600ms);
      if (resembles(window.pixels(), expected, part)) return true;
    }
    return false;
  }

  /// What the title and the leave popup cost while they stand on the screen, in a program that plays the game.
  struct StillScreens {
    Cost title;
    Cost popup;
  };
  void measureStillScreens(const std::string& program, StillScreens& costs) {
    constexpr auto measured = 10s;
    constexpr Box popupBox{70, 40, 700, 400};
    launch(program);
    const XWindow window("Tidy Castle");
    ASSERT_TRUE(comesToShow(window, expected.title)) << program;
    std::this_thread::sleep_for(2s);
    costs.title = costOfWaiting(game, measured);
    ASSERT_TRUE(comesToShow(window, expected.select, {300, 900, 470, 1024}, [&] { window.click(playButton); }));
    ASSERT_TRUE(comesToShow(window, expected.gate, harness::screen, [&] { window.click(gateButton); }));
    window.pressEscape();
    ASSERT_TRUE(comesToShow(window, expected.popup, popupBox)) << program;
    // Until it has faded in.
    std::this_thread::sleep_for(2s);
    costs.popup = costOfWaiting(game, measured);
    // Though none of its frames since has been swapped.
    EXPECT_TRUE(resembles(window.pixels(), expected.popup, popupBox)) << program;
    stop();
  }

  const Expected expected;
  platform::ScratchFolder home;
  pid_t game = 0;
};

TEST_F(RealWindow, PlaysFromLaunchToTheGateAndOutAgain) {
  launch();
  const XWindow window("Tidy Castle");
  const Box all = harness::screen;
  ASSERT_TRUE(comesToShow(window, expected.title));
  ASSERT_TRUE(comesToShow(window, expected.select, {300, 900, 470, 1024}, [&] { window.click(playButton); }));
  ASSERT_TRUE(comesToShow(window, expected.gate, all, [&] { window.click(gateButton); }));
  ASSERT_FALSE(resembles(window.pixels(), expected.creeperCut, aroundCreeper));
  ASSERT_TRUE(comesToShow(window, expected.creeperCut, aroundCreeper, [&] { window.drag(cutter, creeper); }));

  window.pressEscape();
  ASSERT_TRUE(comesToShow(window, expected.popup));
  window.click(no);
  ASSERT_TRUE(comesToShow(window, expected.creeperCut));
  window.pressEscape();
  ASSERT_TRUE(comesToShow(window, expected.popup));
  window.click(yes);
  ASSERT_TRUE(comesToShow(window, expected.select));

  window.close();
  int status = -1;
  waitpid(game, &status, 0);
  EXPECT_EQ(status, 0);
}

// The title moves all the time; the leave popup stands still. Each is measured for ten seconds, in the launcher and in
// one that swaps its window after every frame, as if each had changed something.
TEST_F(RealWindow, AStillScreenCostsLittle) {
  StillScreens before;
  StillScreens after;
  ASSERT_NO_FATAL_FAILURE(measureStillScreens(SWAPPING_LAUNCHER, before));
  ASSERT_NO_FATAL_FAILURE(measureStillScreens(TIDY_ASSETS_DIR "/../tidy-castle", after));
  std::cout << "Over 10 s, swapping every frame, then leaving out the swaps of frames that changed nothing:\n"
            << "  the title:  " << before.title << "\n              " << after.title
            << "\n  the popup:  " << before.popup << "\n              " << after.popup << '\n';
  // The game's own share keeps the logic and the walk of the scene of every step, which come to about a quarter of a
  // swapped frame's on a quiet machine and more on a busy one; what the display server is spared is plain.
  EXPECT_LE(after.popup.game, before.popup.game / 3);
  if (before.popup.server && after.popup.server) {
    EXPECT_LE(*after.popup.server, *before.popup.server / 10);
  }
}

}  // namespace
