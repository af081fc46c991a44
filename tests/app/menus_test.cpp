/*
 * Walks through the title, select and loading screens, tapping their buttons and comparing
 * positions, host commands and event times. Most checks depend on a timeline that starts at
 * open(), so the waits are chosen to fall just before or after a known moment. The select screen
 * has the longest chain: its buttons land, a tap starts the magic, and two seconds later the room
 * opens, unless the home button comes first.
 */
#include "tests/app/shell_test.h"

namespace app {
namespace {

const std::string whoosh = "Pachhu_gayu.mp3";

std::string roomButton(int room) { return "Gate_level" + std::to_string(room) + "pck.png"; }

using Menus = ShellTest;

// Starts from the launch instead of open(), so the list of scenes covers the whole way. The wait
// of 1.5 s after the room button ends before the room would open, which keeps select the last
// scene.
TEST_F(Menus, NoAssetIsMissingOnTheWayToARoom) {
  waitUntil(12s);
  tap("Playpck.png");
  game.wait(6s);
  tap(roomButton(1));
  game.wait(1.5s);
  tap("Common_Channel_Button.png");
  EXPECT_THAT(game.names(Kind::Scene), ElementsAre("splash", "title", "select"));
  EXPECT_THAT(game.names(Kind::Missing), IsEmpty());
  open("loading");
  game.wait(8s);
  EXPECT_THAT(game.names(Kind::Missing), IsEmpty());
}

TEST_F(Menus, TheIconAdGoesIntoItsFrameIfThereIsOne) {
  struct Case {
    std::string screen;
    std::vector<std::string> before;
    std::string ad;
    Vec2 frame;
  };
  // The order of the commands differs from screen to screen and is part of the check. In each row
  // the ad's first number is the frame's x less 50, half the ad's size: 693 gives 643.
  for (const auto& [screen, before, ad, frame] : std::vector<Case>{
           {"title", {hideIconAd, "hideBanner"}, "showIconAd 643 873 100 100", {693, 91.2}},
           {"select", {"hideBanner", hideIconAd}, "showIconAd 331 55 100 100", {381, 899}},
           {"loading", {"hideBanner", "rectangleBannerHide", "interstitialAd"}, "showIconAd 25 883 100 100", {75, 91}},
       }) {
    SCOPED_TRACE(screen);
    std::vector<std::string> calls = before;
    answers["isIconLoaded"] = "NO";
    open(screen);
    calls.push_back(hideIconAd);
    EXPECT_EQ(news(), calls);
    // Only the loading screen shows its frame with no ad to put in it.
    EXPECT_EQ(shows("Framepck.png"), screen == "loading");

    answers["isIconLoaded"] = "YES";
    open(screen);
    // Just the last command depends on the icon: the ad's place instead of the one that hides it.
    calls.back() = ad;
    EXPECT_EQ(news(), calls);
    EXPECT_THAT(sprite("Framepck.png"), IsAt(frame.x, frame.y));
  }
}

TEST_F(Menus, MoreAlwaysWorksAndTheChannelButtonRestsForASecond) {
  for (const std::string screen : {"title", "select", "loading"}) {
    SCOPED_TRACE(screen);
    open(screen);
    waitUntil(4.5s);
    news();
    tap("Morepck.png");
    EXPECT_THAT(news(), ElementsAre(click, "moreApps"));
    // The tap at 5.9 s falls within a second of the first and is ignored; the one at 6.1 s counts
    // again.
    for (const Seconds time : {5.0s, 5.9s, 6.1s}) {
      waitUntil(time);
      tap("Common_Channel_Button.png");
    }
    expectAt("chat.mp3", {5, 6.1});
    expectAt("showVideoSponsorAdsMethod", {5, 6.1});
  }
}

TEST_F(Menus, TheTitleBringsInItsNameItsBroomAndItsButtons) {
  open("title");
  EXPECT_FALSE(shows("Title_Cleanpck.png") || shows("Broom_titlepck.png") || shows("Playpck.png"));
  waitUntil(2s);
  EXPECT_THAT(sprite("Title_Cleanpck.png"), IsAt(384, 772.2));
  EXPECT_THAT(sprite("Broom_titlepck.png"), IsAt(372, 946.5));
  waitUntil(3s);
  EXPECT_THAT(sprite("Title_Cleanpck.png"), IsAt(384, 762.2));
  EXPECT_THAT(sprite("Playpck.png"), IsAt(178.8, 421.9));
  EXPECT_THAT(sprite("Morepck.png"), IsAt(178.8, 190));
  EXPECT_FALSE(shows("Blink5pck.png"));
  waitUntil(6.75s);
  EXPECT_TRUE(shows("Blink5pck.png"));
  // Something flies in at each of the first three seconds, and the sparkle returns every three.
  expectAt(whoosh, {0, 1, 2});
  expectAt("Magic.plist", {0, 3, 6});
}

TEST_F(Menus, RoomButtonsFlyOutOneByOneAndWorkOnlyOnceAllHaveLanded) {
  open("select");
  waitUntil(1.25s);
  // One button sets off each half second, so those of 0, 0.5 and 1 s are out by 1.25 s.
  EXPECT_EQ(game.shown("Gate_level").size(), 3);
  waitUntil(5s);
  EXPECT_THAT(sprite(roomButton(9)), IsAt(148.8, 978.1));
  tap(roomButton(1));
  // A tap that counted at 5 s would have opened the room by 7 s, so a look at 8 s is late enough
  // to tell.
  waitUntil(8s);
  EXPECT_EQ(game.sceneName(), "select");
  EXPECT_EQ(sprite(roomButton(1)).rotation(), -10);
  EXPECT_THAT(game.names(Kind::Particles), IsEmpty());
  expectAt(whoosh, {0, 0.5, 1, 1.5, 2, 2.5, 3, 3.5, 4});
}

TEST_F(Menus, EachButtonConjuresUpItsRoomAndASecondTapChangesNothing) {
  for (int room = 1; room <= 9; ++room) {
    SCOPED_TRACE(room);
    open("select");
    waitUntil(5.5s);
    tap(roomButton(room));
    // Taps the next room's button, with 9 wrapping round to 1. The exact event times below and the
    // room that opens show that the first tap alone counted.
    tap(roomButton(room % 9 + 1));
    waitUntil(6.75s);
    EXPECT_EQ(sprite("Hand_uppck.png").rotation(), -20);
    expectAt("Magic_Move.plist", {5.5});
    expectAt("dustbin_particle1029.plist", {6.5});
    expectAt("particles_sound.mp3", {6.5});
    waitUntil(7.6s);
    // The advert comes two seconds after the tap at 5.5 s, and the room is up a tenth of a second
    // later.
    expectAt("interstitialAd", {7.5});
    EXPECT_EQ(game.sceneName(), std::to_string(room));
  }
}

TEST_F(Menus, HomeCallsOffARoomThatIsAboutToOpen) {
  open("select");
  waitUntil(5.5s);
  tap(roomButton(1));
  game.wait(1.5s);
  tap("homepck.png");
  // Home is tapped at 7 s, half a second before the room is due. Waiting until 10 s shows that it
  // does not open late.
  game.wait(3s);
  EXPECT_THAT(game.names(Kind::Scene), ElementsAre("select", "title"));
  // An empty list means that the event never came.
  expectAt("interstitialAd", {});
}

}  // namespace
}  // namespace app
