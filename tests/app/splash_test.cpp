/*
 * Watches the splash screen from launch to title: the card's flip, the counter with its bar, the
 * wait for an advert and the note kept for later launches. The fixture has already launched the
 * game, so tests that skip open() look at that first launch. Those that call it see a further
 * visit with the same store.
 */
#include "engine/bar.h"
#include "tests/app/shell_test.h"

namespace app {
namespace {

using Splash = ShellTest;

TEST_F(Splash, FlipsItsCardThenHurriesToTheTitleWhenThereIsNoAdToWaitFor) {
  waitUntil(0.5s);
  EXPECT_THAT(sprite("Loding_Screen_Progress_2.png"), IsAt(384, 346));
  waitUntil(2s);
  // A width of nothing is the middle of the flip, with the card edge on.
  EXPECT_EQ(sprite("Loding_Screen_Title.png").scale(), Scale(0, 1));
  waitUntil(3s);
  EXPECT_EQ(sprite("Loding_Screen_Title.png").scale(), Scale(1));
  EXPECT_EQ(label(), "");
  waitUntil(3.4s);
  EXPECT_EQ(label(), "1");
  waitUntil(6s);
  EXPECT_EQ(label(), "51");
  // The bar has to agree with the label. The cast throws if the picture does not belong to a Bar.
  EXPECT_EQ(dynamic_cast<Bar&>(sprite("Loding_Screen_Progress_1.png")).percent(), 51);
  waitUntil(10s);
  expectAt("title", {8.45});
}

TEST_F(Splash, WaitsAboutAMinuteForAnAdThatNeverComes) {
  answers["isLoadinterstitialAd"] = "NO";
  waitUntil(70s);
  expectAt("title", {62.5});
}

TEST_F(Splash, OnlyALaterLaunchAsksForRatings) {
  waitUntil(8s);
  // The note is written between 8 and 9 s, around the change to the title. This launch still
  // leaves RateUsManage off; the next one finds the note and turns it on.
  EXPECT_FALSE(store().getBool("FirstTimeRateUs", false));
  waitUntil(9s);
  EXPECT_TRUE(store().getBool("FirstTimeRateUs", false));
  EXPECT_FALSE(RateUsManage);
  open("splash");
  waitUntil(9s);
  EXPECT_TRUE(RateUsManage);
}

TEST_F(Splash, ItsButtonsWorkButLieOutOfReach) {
  open("splash");
  EXPECT_FALSE(shows("play.png") || shows("loading_more_games_button.png"));
  // The tap goes to the sprite's own place, wherever that is, though nothing of it shows.
  tap("loading_more_games_button.png");
  EXPECT_THAT(news(), ElementsAre(click, "moreApps"));
  tap("play.png");
  expectAt("ShowAlertAD", {0.05});
  EXPECT_EQ(game.sceneName(), "title");
}

TEST_F(Splash, IsTheOnlyScreenThatAKeyQuits) {
  // The splash comes last because its key ends the director.
  for (const std::string screen : {"title", "select", "loading", "splash"}) {
    open(screen);
    game.key();
    EXPECT_EQ(game.sceneName(), screen);
    EXPECT_EQ(director().hasEnded(), screen == "splash");
  }
}

}  // namespace
}  // namespace app
