/*
 * Opens the leave popup over a running room and checks what the host is told, what can still be
 * heard and which screen is left. The fixture does the opening, so each test starts with the popup
 * up and the director paused. Since news() hands out each event once, a test sees just what its
 * own taps caused.
 */
#include "tests/app/shell_test.h"

namespace app {
namespace {

class LeavePopup : public ShellTest {
 protected:
  /// Opens the popup in a room with one loop sounding and one that its tool has paused.
  LeavePopup() {
    // The answer has to be there before the room opens and asks for it.
    answers["bannerHeight"] = "100";
    open("1");
    game.wait(3s);
    audio().loop("bee.mp3");
    audio().pause(audio().loop("pour_water.mp3"));
    // Throws away what the room itself sent, so that opening holds only what the key brought
    // about.
    news();
    game.key();
    opening = news();
  }

  std::vector<std::string> opening;
};

TEST_F(LeavePopup, SwapsTheBannersAndKeepsTheRoomStillAndOutOfReach) {
  EXPECT_THAT(opening, ElementsAre(hideIconAd, "hideBanner", "showRectangleBanner 1"));
  // Neither the room's button, the popup's own board nor a second key press may do anything while
  // the popup is up.
  tap("levelpck.png");
  tap("Exit_poppck.png");
  game.key();
  game.wait(5s);
  EXPECT_THAT(news(), IsEmpty());

  tap("Morepck.png");
  EXPECT_THAT(news(), ElementsAre(click, "moreApps"));
  EXPECT_TRUE(game.isPopupOpen());
  EXPECT_TRUE(director().isPaused());
  EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(LeavePopup, NoResumesOnlyWhatTheOpeningPaused) {
  tap("No5pck.png");
  EXPECT_THAT(news(), ElementsAre("bannerAdTop", "rectangleBannerHide", click));
  // pour_water.mp3 was paused before the popup came, so it has to stay silent.
  EXPECT_THAT(game.audibleLoops(), ElementsAre("bee.mp3"));
  EXPECT_TRUE(audio().isMusicPlaying());
  EXPECT_FALSE(director().isPaused());
  for (const char* picture : {"trans_screen5", "Exit_pop", "Yes5", "No5", "More"}) EXPECT_FALSE(shows(picture));

  tap("levelpck.png");
  EXPECT_TRUE(game.isPopupOpen());
  // One button, not two: the first popup's pictures are gone.
  EXPECT_EQ(game.shown("No5").size(), 1);
}

TEST_F(LeavePopup, YesLeavesAsSoonAsTheFingerIsDownAndTakesNoLoopAlong) {
  // The finger is never lifted, so the touch alone must do it.
  game.down(harness::screenBox(sprite("Yes5pck.png")).centre());
  // The last three commands are those the select screen sends on opening without an icon ad.
  EXPECT_THAT(news(), ElementsAre("rectangleBannerHide", "interstitialAd", "hideBanner", click, "hideBanner",
                                  hideIconAd, hideIconAd));
  EXPECT_EQ(game.sceneName(), "select");
  EXPECT_FALSE(game.isPopupOpen());
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
  EXPECT_TRUE(audio().isMusicPlaying());
  EXPECT_FALSE(director().isPaused());
}

}  // namespace
}  // namespace app
