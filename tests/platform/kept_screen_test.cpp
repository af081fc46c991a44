// Over whole rings played by touches, every frame painted only where it changed comes out as if painted in full.
// The frame in which every fourth step of a room is written or a scene begins is compared, and so is the one after
// it; the screen is smaller, and the frames in between are not painted. PAINT_EVERY_FRAME=1 paints every frame of
// each ring at full size, compares at every step, and every so many frames besides.

#include <gmock/gmock.h>

#include <cstdlib>
#include <sstream>

#include "app/entry.h"
#include "platform/gles/renderer.h"
#include "platform/sdl/offscreen.h"
#include "tests/players/player.h"
#include "tests/players/ring.h"

namespace platform {
namespace {

using namespace std::chrono_literals;

constexpr int framesBetweenChecks = 30;
constexpr int stepsBetweenShortChecks = 4;

class KeptScreen : public testing::Test {
 protected:
  explicit KeptScreen(engine::Size frame = {768, 1024}, int bannerHeight = 0)
      : game({.assets = TIDY_ASSETS_DIR,
              .frame = frame,
              .bannerHeight = bannerHeight,
              .graphics = &offscreen.graphics(),
              .playFrame = [this] { playFrame(); }}) {
    if (!everyFrame) renderer().setViewport({0, 0, 384, 512});
  }

  /// Paints the frame as the game does, and now and then paints it again in full to compare.
  void playFrame() {
    engine::director().step();
    const int step = game.room() != nullptr ? game.room()->step() : -1;
    const int scene = engine::director().sceneCount();
    const bool moved = std::exchange(lastStep_, step) != step || std::exchange(lastScene_, scene) != scene;
    const bool newScene = scene != lastChecked_;
    if (moved && (paintEveryFrame || newScene || ++steps_ % stepsBetweenShortChecks == 0)) {
      lastChecked_ = scene;
      sinceStep_ = 0;
    } else {
      ++sinceStep_;
    }
    if (!paintEveryFrame && sinceStep_ > 1) return;
    engine::director().draw();
    if (sinceStep_ <= 1 || sinceStep_ % framesBetweenChecks == 0) compare();
  }

  void compare() {
    const std::vector<engine::Colour> partly = renderer().readScreen();
    renderer().repaintAll();
    engine::director().draw();
    const std::vector<engine::Colour> fully = renderer().readScreen();
    ++compared;
    if (partly == fully) return;
    const auto differing =
        std::inner_product(partly.begin(), partly.end(), fully.begin(), 0L, std::plus(), std::not_equal_to());
    std::ostringstream where;
    where << "scene " << game.sceneName() << ", step " << lastStep_ << ", " << game.time().count()
          << " s: " << differing << " pixels differ";
    mismatches.push_back(where.str());
  }

  Renderer& renderer() { return dynamic_cast<Renderer&>(offscreen.graphics()); }

  const bool everyFrame = std::getenv("PAINT_EVERY_FRAME") != nullptr;
  bool paintEveryFrame = everyFrame;

  std::vector<std::string> missing;
  Offscreen offscreen{TIDY_ASSETS_DIR, [this](const std::string& file) { missing.push_back(file); }};
  harness::Game game;
  long compared = 0;
  std::vector<std::string> mismatches;

 private:
  long sinceStep_ = 2;
  long steps_ = 0;
  int lastChecked_ = 0;
  int lastStep_ = -1;
  int lastScene_ = 0;
};

TEST_F(KeptScreen, MatchesThePaintingInFullThroughTheRing) {
  players::playRing(game);
  EXPECT_THAT(mismatches, testing::IsEmpty());
  EXPECT_THAT(missing, testing::IsEmpty());
  EXPECT_GT(compared, 300);
}

class SqueezedKeptScreen : public KeptScreen {
 protected:
  SqueezedKeptScreen() : KeptScreen({1080, 1920}, 150) {}
};

TEST_F(SqueezedKeptScreen, MatchesThePaintingInFullUnderABanner) {
  players::playRing(game);
  EXPECT_THAT(mismatches, testing::IsEmpty());
  EXPECT_GT(compared, 300);
}

// As in a window that is swapped, whose frames are painted on a picture of the screen and then copied to it.
TEST_F(KeptScreen, MatchesAfterResizesAndAReturnFromTheBackground) {
  paintEveryFrame = true;
  renderer().setWindowKeepsFrames(false);
  game.open("4");
  const auto play = [this](engine::Seconds time) {
    const engine::Seconds end = game.time() + time;
    players::playerFor(game)->playUntil([&] { return game.time() >= end; });
  };
  const auto resize = [this](int width, int height) {
    renderer().setViewport({768 - width, 0, width, height});
    engine::director().setFrameSize({static_cast<float>(width), static_cast<float>(height)});
  };
  play(3s);
  resize(540, 720);
  play(2s);
  resize(767, 1023);
  play(2s);
  app::loadGame().onBackground();
  game.wait(1s);
  app::loadGame().onForeground();
  play(2s);
  resize(768, 1024);
  play(2s);
  EXPECT_THAT(mismatches, testing::IsEmpty());
  EXPECT_GT(compared, 30);
}

}  // namespace
}  // namespace platform
