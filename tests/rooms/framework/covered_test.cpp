// A thing that the child must touch and that something else covers cannot be touched: the players, the toddler and the
// hint follower stop there, and say what covers it.

#include <gmock/gmock.h>

#include "engine/sprite.h"
#include "rooms/gate/steps.h"
#include "tests/players/hint_follower.h"
#include "tests/players/masher.h"
#include "tests/players/players.h"

namespace rooms {
namespace {

using gate::Step;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

constexpr const char* backdrop = "BG_01pck.png";  // opaque from edge to edge

class CoveredCutter : public testing::TestWithParam<bool> {
 protected:
  CoveredCutter() {
    game.open("1");
    // Over everything in the room, the cutter's icon on the tray included.
    if (GetParam()) engine::addSprite(*game.room(), backdrop, {384, 512}, {.z = 1000});
  }

  /// What a run ends with: empty if it got on, or the reason it stopped.
  template <class Run>
  std::string stop(Run run) {
    try {
      run();
    } catch (const std::runtime_error& stopped) {
      return stopped.what();
    }
    return {};
  }

  void expectToStopOnTheCover(const std::string& stopped) const {
    if (GetParam()) {
      EXPECT_THAT(stopped, AllOf(StartsWith("step 0: plant_Cut_Thumb"), HasSubstr(" is covered by BG_01pck.png")));
    } else {
      EXPECT_EQ(stopped, "");
    }
  }

  harness::Game game{{.assets = TIDY_ASSETS_DIR}};
};

TEST_P(CoveredCutter, StopsThePlayer) {
  expectToStopOnTheCover(stop([this] { players::playerFor(game)->until(static_cast<int>(Step::CutterInHand)); }));
}

TEST_P(CoveredCutter, StopsTheToddler) {
  expectToStopOnTheCover(stop([this] { players::Masher(game, 1).playThrough(); }));
}

TEST_P(CoveredCutter, StopsTheHintFollower) {
  expectToStopOnTheCover(stop([this] { EXPECT_THAT(players::followHints(game), testing::IsEmpty()); }));
}

INSTANTIATE_TEST_SUITE_P(Gate, CoveredCutter, testing::Bool(),
                         [](const auto& covered) { return covered.param ? "Covered" : "InView"; });

}  // namespace
}  // namespace rooms
