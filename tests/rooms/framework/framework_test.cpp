// What all rooms share, tried in the gate.

#include <optional>

#include "rooms/framework/step_room.h"
#include "tests/rooms/room_test.h"

namespace rooms {
namespace {

// This point answers as the exit button, and for part of the play the next button's box covers it
// too, which ATouchOnBothButtonsOnlyOpensThePopup relies on.
constexpr Vec2 exitButton{72, 955};
constexpr Vec2 cutterIcon{620, 150};
constexpr Vec2 lawn{380, 200};

class AnyRoom : public RoomTest {
 protected:
  AnyRoom() : RoomTest(1) {}
};

TEST_F(AnyRoom, AToolLetGoFliesHomeAndItsHintComesBack) {
  game.wait(1.1s);
  pull(cutterIcon, lawn);
  EXPECT_FALSE(isShown("pointer"));
  EXPECT_FALSE(isShown("plant_Cut_Thumb"));
  game.up();
  game.wait(0.5s);
  // Taking the tool enters step 1, and letting it go brings back the waiting step 0, so nothing
  // else may be entered in between.
  EXPECT_THAT(game.steps(), ElementsAre(1, 0));
  EXPECT_FALSE(isShown("plant_Cut_use"));
  EXPECT_TRUE(isShown("plant_Cut_Thumb"));
  EXPECT_TRUE(isShown("pointer"));
}

TEST_F(AnyRoom, APickUpCancelsTheReturn) {
  game.wait(1.1s);
  pull(cutterIcon, lawn);
  game.up();
  // The second pull comes 0.2 s into a flight that the test above gives 0.5 s. The second that
  // follows outlasts it, so a return still running would show as a moved tool or an icon back in
  // its place.
  game.wait(0.2s);
  pull(cutterIcon, lawn);
  game.wait(1s);
  EXPECT_EQ(sprite("plant_Cut_use1pck.png").position(), lawn);
  EXPECT_TRUE(isShown("plant_Cut_use1"));
  EXPECT_FALSE(isShown("plant_Cut_Thumb"));
  EXPECT_FALSE(isShown("pointer"));
}

TEST_F(AnyRoom, TwoHintsDoNotAddUp) {
  game.wait(0.7s);
  tap(cutterIcon);  // its hint comes on top of the room's first
  // That makes 3.1 s since the opening and 2.4 s since the tap. Two hints moving the one pointer
  // together would carry it beyond the 45 allowed around the end of the drag.
  game.wait(0.5s + 1.9s);
  EXPECT_LT(length(sprite("pointerpck.png").position() - Vec2{572.4, 753.58}), 45);
}

TEST_F(AnyRoom, AToolTakenBeforeItsHintShowsCallsTheHintOff) {
  game.wait(0.7s);
  pull(cutterIcon, lawn);  // the room's first hint is due at 1 s
  game.wait(1.5s);
  EXPECT_FALSE(isShown("pointer"));
  game.up();
  game.wait(1.1s);
  EXPECT_TRUE(isShown("pointer"));
}

TEST_F(AnyRoom, ALostTouchAndTheBackKeyBothRelease) {
  playTo(4);
  for (const bool byKey : {false, true}) {
    pull({650, 150}, {400, 800});
    ASSERT_THAT(game.audibleLoops(), ElementsAre("clean_floor.mp3"));
    // Only the key opens the popup, so only that pass has to answer it. The step stays 4 either
    // way, which lets the second pass pull from the same place.
    byKey ? game.key() : game.cancel();
    EXPECT_EQ(step(), 4);
    EXPECT_EQ(game.isPopupOpen(), byKey);
    game.up();
    if (byKey) tap(players::popupNo);
    EXPECT_THAT(game.audibleLoops(), IsEmpty());
  }
}

TEST_F(AnyRoom, ATouchOnBothButtonsOnlyOpensThePopup) {
  player->playUntil([this] { return game.room()->nextButton().contains(exitButton); });
  tap(exitButton);
  EXPECT_TRUE(game.isPopupOpen());
  EXPECT_EQ(game.sceneName(), "1");

  player->finish();
  tap(game.room()->nextButton().position());
  EXPECT_EQ(game.sceneName(), "loading");
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
}

// A hint drawn wrong on purpose over the room's first must be reported, and the rest of the room still followed.
TEST_F(AnyRoom, TheHintFollowerReportsAHintThatLeadsNowhere) {
  struct Case {
    const char* hint;
    Vec2 from;
    std::optional<Vec2> to;  ///< none for a tap
    const char* report;
  };
  // Each drag is wrong at one end only: the first starts on the cutter but ends on the lawn, the
  // second ends where the room's own hint does but starts on bare lawn.
  const std::vector<Case> cases{
      {"a drag to the lawn", cutterIcon, lawn, "0: ends off target"},
      {"a drag that starts beside the cutter", lawn, Vec2{572.4, 753.6}, "0: nothing to pick up"},
      {"a tap on the wall", {380, 650}, {}, "0: points at nothing"},
      {"a tap just above the cutter", {620, 305}, {}, "0: points at nothing"},
  };
  for (const auto& [hint, from, to, report] : cases) {
    SCOPED_TRACE(hint);
    game.open("1");
    game.wait(1.5s);
    Hint& shown = dynamic_cast<StepRoom&>(*game.room()).hint();
    to ? shown.dragAfter(0s, from, *to) : shown.tapAfter(0s, from);
    // One report and no more: the follower must go on to the end without complaining about the
    // room's own hints.
    EXPECT_THAT(players::followHints(game), ElementsAre(report));
  }
}

}  // namespace
}  // namespace rooms
