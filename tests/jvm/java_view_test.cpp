#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/jvm/java_host.h"
#include "tests/jvm/machine.h"
#include "tests/platform/scratch_folder.h"

namespace platform {
namespace {

/// A Java view that plays the game through its natives alone, drawing with Mesa's software renderer. A process has one
/// game, so each test needs a process of its own, as ctest gives it.
class InJavaView : public testing::Test {
 protected:
  InJavaView() {
    setenv("XDG_DATA_HOME", preferences.path().c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("EGL_PLATFORM", "surfaceless", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
  }
  ~InJavaView() override { EXPECT_EQ(testjava::takeComplaints(), ""); }

  std::string play(const std::string& script) {
    JavaHost backstage(testjava::java(), "testhost/Recorder", "");
    backstage.tell(app::Host::Class::Ads, "play", {script});
    return backstage.ask(app::Host::Class::Ads, "outcome");
  }

  ScratchFolder preferences;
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

TEST_F(InJavaView, RefusesASurfaceTooLargeForTheContextAndPausesAfterwards) {
  EXPECT_EQ(play("impossibleSizes"), "played");
}

TEST_F(InJavaView, ComesBackWholeAfterEachOrderOfCallsThatAGlSurfaceViewMakes) {
  EXPECT_EQ(play("surfaceViewOrders"), "played");
}

TEST_F(InJavaView, TakesTouchesAndKeysFromAnotherThreadWhileItDraws) {
  EXPECT_EQ(play("touchesFromAnotherThread"), "played");
}

TEST_F(InJavaView, TellsWhetherAFrameChangedAnythingAndPaintsNothingForOneThatDidNotIfTheHostSkipsItsSwap) {
  EXPECT_EQ(play("stillPopup"), "played");
}

}  // namespace
}  // namespace platform
