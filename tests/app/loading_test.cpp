/*
 * Follows the loading screen from its opening to the room it leads to, by its counter, its host
 * commands and the scene that comes next. Each open() starts the clock and the events afresh, so
 * the times are counted from there.
 */
#include "tests/app/shell_test.h"

namespace app {
namespace {

using Loading = ShellTest;

TEST_F(Loading, CountsInTwosAndStaysIfThereIsNoRoomToOpen) {
  open("loading");
  news();
  waitUntil(3.5s);
  EXPECT_THAT(sprite("back_Pro_loadpck.png"), IsAt(384, 220.4));
  EXPECT_EQ(label(), "");
  waitUntil(3.65s);
  EXPECT_EQ(label(), "2");
  // From 2 to 100 are 49 steps of two in 4.9 s, a tenth of a second each.
  waitUntil(8.55s);
  EXPECT_EQ(label(), "100");
  EXPECT_TRUE(shows("Load"));
  waitUntil(12s);
  EXPECT_EQ(game.sceneName(), "loading");
  EXPECT_EQ(label(), "");
  EXPECT_FALSE(shows("Load"));
  EXPECT_THAT(news(), ElementsAre("rectangleBannerHide", "bannerAdTop", hideIconAd));
  expectAt("bannerAdTop", {8.6});
}

TEST_F(Loading, OpensTheRoomThatIsDue) {
  // Rooms end at 9, so 10 must leave the loading screen up.
  for (const int room : {1, 5, 9, 10}) {
    level_count = room;
    open("loading");
    waitUntil(8.7s);
    EXPECT_EQ(game.sceneName(), room <= 9 ? std::to_string(room) : "loading");
  }
}

TEST_F(Loading, AsksForARatingOnceEachTimeFromTheSecondLaunchOn) {
  RateUsManage = true;
  for (int visit = 0; visit < 2; ++visit) {
    open("loading");
    waitUntil(9s);
    // A single time in the list also rules out a second request.
    expectAt("Review_Popup", {6.2});
  }
}

}  // namespace
}  // namespace app
