// The real program in a real window, worked by xdotool. Needs an X display of at least 1024 × 1280 to itself.

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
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

class RealWindow : public testing::Test {
 protected:
  RealWindow() {
    std::string shell = "sh";
    std::string option = "-c";
    std::string command = "XDG_DATA_HOME='" + home.path().string() +
                          "' SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec '" TIDY_ASSETS_DIR "/../tidy-castle'";
    std::array<char*, 4> words{shell.data(), option.data(), command.data(), nullptr};
    if (posix_spawnp(&game, "sh", nullptr, nullptr, words.data(), environ) != 0) throw std::runtime_error("no shell");
  }
  ~RealWindow() override {
    if (waitpid(game, nullptr, WNOHANG) == 0) kill(game, SIGKILL);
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

  const Expected expected;
  platform::ScratchFolder home;
  pid_t game = 0;
};

TEST_F(RealWindow, PlaysFromLaunchToTheGateAndOutAgain) {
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

}  // namespace
