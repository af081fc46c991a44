#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "engine/director.h"
#include "engine/drawing.h"
#include "platform/jvm/java_host.h"
#include "platform/jvm/java_view.h"
#include "tests/jvm/machine.h"
#include "tests/jvm/offscreen_gl.h"
#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

/// Drawing with Mesa's software renderer, without a window or a sound device. A process has one game, so each test
/// needs a process of its own, as ctest gives it.
class Offscreen : public testing::Test {
 protected:
  Offscreen() {
    setenv("XDG_DATA_HOME", preferences.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("EGL_PLATFORM", "surfaceless", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  }

  ScratchFolder preferences;
};

/// A Java view that plays the game through its natives alone.
class InJavaView : public Offscreen {
 public:
  ~InJavaView() override { EXPECT_EQ(testjava::takeComplaints(), ""); }

 protected:
  std::string play(const std::string& script) {
    JavaHost backstage(testjava::java(), "testhost/Recorder", "");
    backstage.tell(app::Host::Class::Ads, "play", {script});
    return backstage.ask(app::Host::Class::Ads, "outcome");
  }
};

// The host's classes and its view are written from the page that tells a host's author how to wire one, and from
// nothing else; this holds the classes up against it.
TEST_F(InJavaView, TheTestHostHasWhatTheJavaHostPageAsksWithItsSignatures) {
  JavaHost backstage(testjava::java(), "testhost/Recorder", "");
  backstage.tell(app::Host::Class::Ads, "checkWiring", {TIDY_HOST_PAGE, TIDY_AD_CLASS_NAME, TIDY_ACTIVITY_CLASS});
  EXPECT_EQ(backstage.ask(app::Host::Class::Ads, "outcome"), "");
}

TEST_F(InJavaView, PlaysFromTheSplashIntoTheGateAndCutsTheFirstCreeper) { EXPECT_EQ(play("intoTheGate"), "played"); }

TEST_F(InJavaView, TheBackKeyOnTheSplashEndsTheGameInSilenceAndTheNextSurfaceStartsItAgain) {
  EXPECT_EQ(play("endOnTheSplash"), "played");
}

TEST_F(InJavaView, RefusesAFrameOrASurfaceWithoutAGlContextAndThenDrawsInFull) {
  EXPECT_EQ(play("withoutAContext"), "played");
}

TEST_F(InJavaView, RefusesASurfaceChangedBeforeAnyWasCreated) { EXPECT_EQ(play("changedBeforeCreated"), "played"); }

// The library is loaded from a folder of its own, with the libraries that it needs and no assets beside it.
TEST_F(InJavaView, WithoutItsAssetsRefusesTheFirstSurfaceAndEveryFrameAfterIt) {
  const std::filesystem::path folder = preferences / "library";
  std::filesystem::create_directory(folder);
  const std::filesystem::path built = std::filesystem::path(TIDY_GAME_LIBRARY).parent_path();
  for (const char* library : {"libtidycastle.so", "libgame.so", "libengine.so"}) {
    std::filesystem::copy_file(built / library, folder / library);
  }
  testjava::loadGameFrom(folder / "libtidycastle.so");
  EXPECT_EQ(play("withoutAssets"), "played");
}

TEST_F(InJavaView, TakesAResumeFromAnyThreadButRefusesAPauseWithoutTheGlContextWhileItHasASurface) {
  EXPECT_EQ(play("pauseAndResumeFromAnotherThread"), "played");
}

TEST_F(InJavaView, RefusesASurfaceTooLargeForTheContextAndPausesAfterwards) {
  EXPECT_EQ(play("impossibleSizes"), "played");
}

TEST_F(InJavaView, ComesBackWholeAfterEachOrderOfCallsThatAGlSurfaceViewMakes) {
  EXPECT_EQ(play("surfaceViewOrders"), "played");
}

TEST_F(InJavaView, FindsANewGlContextToldOfBySizeAlone) { EXPECT_EQ(play("newContextToldBySizeAlone"), "played"); }

TEST_F(InJavaView, FindsANewGlContextInWhichTheHostHasMadeProgramsOfItsOwn) {
  EXPECT_EQ(play("newContextWithTheHostsPrograms"), "played");
}

TEST_F(InJavaView, TakesTouchesAndKeysFromAnotherThreadWhileItDraws) {
  EXPECT_EQ(play("touchesFromAnotherThread"), "played");
}

TEST_F(InJavaView, TellsWhetherAFrameChangedAnythingAndPaintsNothingForOneThatDidNotIfTheHostSkipsItsSwap) {
  EXPECT_EQ(play("stillPopup"), "played");
}

/// A game of one scene that holds a drawing, on a canvas that a pause reads back, as a room that the child paints in.
class PaintedScene : public engine::Application {
 public:
  bool onLaunch() override {
    engine::director().runScene(engine::sceneOf<engine::Layer>());
    engine::director().scene()->layer<engine::Layer>()->add<engine::Drawing>().drawDot({240, 320}, 100, {255, 0, 0});
    return true;
  }
  void onBackground() override {}
  void onForeground() override {}
  engine::SurfaceAttributes surfaceAttributes() const override { return {8, 8, 8, 8, 24, 8, 0}; }
};

GLuint boundFramebuffer() {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  return static_cast<GLuint>(bound);
}

/// One that a host may draw in, as well as the surface's own.
GLuint framebufferOfItsOwn() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 16, 16, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
  return framebuffer;
}

// The game draws on framebuffers of its own, reads them back as it pauses or loses its surface, and makes them again
// in a context that may be new; a host that then clears, draws or reads must not do it on them.
TEST_F(Offscreen, EachCallOfTheViewLeavesBoundTheFramebufferThatTheHostHadBound) {
  ASSERT_TRUE(testjava::openOffscreenGl(480, 640, {8, 8, 8, 8, 24, 8, 0}));
  PaintedScene game;
  JavaView view(game, TIDY_ASSETS_DIR);
  std::int64_t now = 0;
  view.surfaceCreated(480, 640);
  view.drawFrame(now);
  const std::vector<std::pair<std::string, std::function<void()>>> calls{
      {"a frame", [&] { view.drawFrame(now += 16'666'667); }},
      {"a pause", [&] { view.setPaused(true); }},
      {"the surface lost", [&] { view.surfaceLost(); }},
      {"a surface created", [&] { view.surfaceCreated(480, 640); }},
      {"a surface changed", [&] { view.surfaceChanged(480, 640); }},
      {"a resume", [&] { view.setPaused(false); }},
  };
  for (const GLuint hosts : {0U, framebufferOfItsOwn()}) {
    for (const auto& [call, make] : calls) {
      glBindFramebuffer(GL_FRAMEBUFFER, hosts);
      make();
      EXPECT_EQ(boundFramebuffer(), hosts) << call;
    }
  }
}

}  // namespace
}  // namespace platform
