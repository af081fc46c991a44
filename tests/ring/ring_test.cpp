/*
 * Plays from launch through nine rooms and back to the first, with and without a banner, then
 * checks the scenes opened, that nothing was missing or left sounding, and the room's vertical
 * scale.
 */
#include "tests/players/ring.h"

#include <gmock/gmock.h>

namespace {

using harness::Event;

void expectTheWholeRing(const harness::Game::Options& options) {
  harness::Game game(options);
  players::playRing(game);

  std::vector<std::string> scenes{"splash", "title", "select", "1"};
  for (const char* room : {"2", "3", "4", "5", "6", "7", "8", "9", "1"}) scenes.insert(scenes.end(), {"loading", room});
  EXPECT_EQ(game.names(Event::Kind::Scene), scenes);
  EXPECT_THAT(game.names(Event::Kind::Missing), testing::IsEmpty());
  EXPECT_THAT(game.audibleLoops(), testing::IsEmpty());
  // A banner of 150 on a frame of 1920 leaves a scale of 0.921875.
  EXPECT_FLOAT_EQ(game.room()->scale().y, 1 - static_cast<float>(options.bannerHeight) / options.frame.height);
}

TEST(Ring, LeadsFromLaunchThroughEveryRoomAndBack) { expectTheWholeRing({.assets = TIDY_ASSETS_DIR}); }

TEST(Ring, CanBePlayedSqueezedUnderABanner) {
  expectTheWholeRing({.assets = TIDY_ASSETS_DIR, .frame = {1080, 1920}, .bannerHeight = 150});
}

}  // namespace
