/*
 * Runs the game on a tall phone screen of 1080 by 1920 pixels, while it lays itself out in 768 by
 * 1024 units. The tests change the host's answers, let game time pass, and then look at the
 * splash, the music or the scale of a bare room.
 */
#include "app/entry.h"
#include "app/view_scale.h"
#include "tests/app/shell_test.h"

namespace app {
namespace {

const std::string music = "background_music_02.mp3";

class OnAPhone : public ShellTest {
 protected:
  OnAPhone() : ShellTest({1080, 1920}) {}

  static Layer& emptyRoom() {
    director().runScene(sceneOf<Layer>());
    return *director().scene()->layer<Layer>();
  }
};

TEST_F(OnAPhone, LaunchKeepsThePixelHeightAndStartsTheSplashWithMusic) {
  EXPECT_EQ(Device_Resosultion_Height, 1920);
  EXPECT_EQ(director().windowSize(), (Size{768, 1024}));
  EXPECT_EQ(game.sceneName(), "splash");
  EXPECT_THAT(news(), ElementsAre(music));
}

// The label shows 4.0 s of game time, 3.2 before the pause and 0.8 after. Had the 20 s counted,
// the splash would be over.
TEST_F(OnAPhone, TimeStandsStillInTheBackgroundButTheMusicPlaysOn) {
  game.wait(3.2s);
  loadGame().onBackground();
  game.wait(20s);
  EXPECT_EQ(label(), "1");
  EXPECT_TRUE(audio().isMusicPlaying());
  loadGame().onForeground();
  game.wait(0.8s);
  EXPECT_EQ(label(), "11");
}

TEST_F(OnAPhone, ARoomIsSqueezedOnceByTheFirstBannerThatComes) {
  Layer& room = emptyRoom();
  viewScale(room);
  game.wait(3.5s);
  EXPECT_EQ(room.scale(), Scale(1));

  // 150 of 1920 pixels are 80 of 1024 units, which leaves 944. The later 300 would leave 864 if it
  // were still heeded.
  for (const char* height : {"150", "300"}) {
    answers["bannerHeight"] = height;
    game.wait(1s);
    EXPECT_EQ(harness::screenBox(room), (Box{0, 0, 768, 944}));
  }
}

TEST_F(OnAPhone, AnImpossibleBannerCountsAsNone) {
  // The last height does not fit in 32 bits. After each refusal a height of 960, half the screen,
  // must still be taken up.
  for (const char* height : {"-1", "1920", "5000", "99999999999"}) {
    Layer& room = emptyRoom();
    answers["bannerHeight"] = height;
    viewScale(room);
    EXPECT_EQ(room.scale(), Scale(1)) << height;
    answers["bannerHeight"] = "960";
    game.wait(1s);
    EXPECT_EQ(room.scale(), Scale(1, 0.5)) << height;
  }
}

TEST_F(OnAPhone, MusicThatHasStoppedStartsAgainWithinASecond) {
  viewScale(emptyRoom());
  game.wait(2.5s);
  audio().pauseMusic();
  game.wait(3s);
  expectAt(music, {0, 3});
}

}  // namespace
}  // namespace app
