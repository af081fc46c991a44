/*
 * Plays the hall, room 8, whose tools lie in a tray and slide in at each step. arriveAt brings the
 * room to a step and waits for that slide, while tests about the slide itself call playTo and
 * choose their own moment. Rubbing is checked by opacity, and taking and letting go by the state
 * of a sprite: Free, Held or done. The last tests finish the room first and then change the
 * furniture through the rows of thumbnails, which need a wait after each tap.
 */
#include "app/globals.h"
#include "rooms/framework/tray_room/states.h"
#include "rooms/hall/steps.h"
#include "tests/rooms/room_test.h"

namespace rooms::hall {
namespace {

constexpr Vec2 brushIcon{594, 155};
constexpr Vec2 shortHand{204, 121.7};
constexpr Vec2 longHand{530.4, 117.2};
constexpr Vec2 sofaIcon{72, 835.6};
constexpr Vec2 stoolIcon{72, 697.7};
constexpr Vec2 nextPage{734.4, 87.4};

class Hall : public RoomTest {
 protected:
  Hall() : RoomTest(8) {}

  /// Plays until the step's tools have slid in.
  void arriveAt(Step target) {
    playTo(target);
    // The player can reach the step with its finger still down, and a test's own touch has to
    // start from a lifted one.
    if (game.isPressed()) game.up();
    game.wait(2.6s);
  }
  void tapAndWait(Vec2 point) {
    tap(point);
    game.wait(2s);
  }
};

TEST_F(Hall, PlaysThroughToThePianoRoom) {
  player->finish();
  // Step 7 comes before step 6 here; the list holds the order in which the room enters them, not
  // their numerical order.
  EXPECT_THAT(game.steps(), ElementsAre(1, 2, 3, 4, 5, 7, 6, 8, 9, 10, 11, 12, 13, 14, 15));
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
  EXPECT_TRUE(isShown("QZ_H_Stone_03"));
  EXPECT_TRUE(isShown("QZ_H_Dust_Final"));
  EXPECT_FALSE(game.room()->nextButton().meets(sprite("level.png")));

  tapAndWait({173, 973.5});
  // Room 8 hands over to 9, the number under which the piano room's tests open their room.
  EXPECT_EQ(app::level_count, 9);
  EXPECT_EQ(game.sceneName(), "loading");
}

TEST_F(Hall, SurvivesMashing) { expectToSurviveMashing(); }

TEST_F(Hall, StrandsNothing) { expectToStrandNothing(); }

TEST_F(Hall, HintsLeadOn) { expectHintsToLeadOn(); }

TEST_F(Hall, LitterTakenBeforeTheBinIsInGetsItsHintOnlyOnceLetGo) {
  playTo(Step::Litter);
  pull({210, 311.9}, {220, 350});  // the bin slides in for a second, and then the hand would glide
  game.wait(1.5s);
  EXPECT_FALSE(isShown("A_Hand_Indication"));
  game.up();
  // Only 0.1 s, so the hint has to come with the release and not after a new delay.
  game.wait(0.1s);
  EXPECT_TRUE(isShown("A_Hand_Indication"));
}

TEST_F(Hall, AStainTakes127MovesAndTheHitBoxTrailsByOne) {
  arriveAt(Step::Stains);
  const Sprite& stain = sprite("QZ_H_Dirt_2.png");
  pull(brushIcon, {330, 738});
  EXPECT_EQ(stain.opacity(), 255);
  // Each move rubs 2 off the stain: 255 - 126 * 2 leaves 3. The pull itself rubs nothing, because
  // the hit box still lags behind on that move. The x changes between 330 and 334 so that the
  // finger really moves.
  for (int move = 1; move <= 126; ++move) game.move({move % 2 == 0 ? 330.0f : 334.0f, 738});
  EXPECT_EQ(stain.opacity(), 3);
  EXPECT_FALSE(isDone(stain));
  // The 127th move takes the stain below what counts as done.
  game.move({334, 738});
  EXPECT_TRUE(isDone(stain));
}

TEST_F(Hall, TheBroomsAndWebRemoversHintsEndWithTheirHeadsOnWhatTheyClean) {
  const std::pair<Step, const char*> cases[] = {{Step::FloorDirt, "QZ_H_Broom_Dirt_2.png"},
                                                {Step::Cobwebs, "Spider_Web_01.png"},
                                                {Step::Puddles, "QZ_H_Water_2.png"},
                                                {Step::SpeakerCobwebs, "Speaker_Spider_3.png"},
                                                {Step::ClockCobwebs, "QZ_H_Dust_Clock_3.png"}};
  for (const auto& [waiting, target] : cases) {
    arriveAt(waiting);
    // Checks the cleaning head and not the pointer, as the head lies away from the finger that
    // holds the tool.
    expectHintToEndOn(target);
  }
}

TEST_F(Hall, TheMarkersHintEndsWithItsNibOnTheFirstMark) {
  arriveAt(Step::Tracing);
  const auto& room = dynamic_cast<const TrayRoom&>(*game.room());
  const long touches = timesPlayed("button_touch.mp3");
  // Does just what the hint shows, so the second sound comes only if the hint's end really puts
  // the nib on a mark.
  pull(room.hintStart(), room.hintEnd());
  // One for the pick-up, and one for the mark that the nib reaches.
  EXPECT_EQ(timesPlayed("button_touch.mp3"), touches + 2);
  game.up();
}

TEST_F(Hall, AToolCannotBeTakenWhileItSlidesIn) {
  playTo(Step::Tracing);
  // The slide is still under way after 1.2 s; arriveAt allows it 2.6 s.
  game.wait(1.2s);
  game.down(sprite("QZ_H_Marker_Thumb.png").position());
  EXPECT_TRUE(is(sprite("QZ_H_Marker_Use.png"), State::Free));
}

TEST_F(Hall, AToolTakenOnItsWayBackStaysInTheFinger) {
  arriveAt(Step::Stains);
  pull(brushIcon, {300, 400});
  game.up();
  // Taken at the icon's place straight after the release; the second that follows would let an
  // uncancelled return finish.
  pull(brushIcon, {200, 300});
  game.wait(1s);
  ASSERT_TRUE(isShown("QZ_H_Brush_Use"));
  EXPECT_EQ(sprite("QZ_H_Brush_Use.png").position(), (Vec2{200, 300}));
}

TEST_F(Hall, ACancelledTouchReturnsTheToolAndStopsItsLoop) {
  arriveAt(Step::Stains);
  pull(brushIcon, {330, 738});
  game.move({334, 738});
  ASSERT_THAT(game.audibleLoops(), ElementsAre("rubbing_soap.mp3"));
  game.cancel();
  game.wait(0.6s);
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
  EXPECT_TRUE(isShown("QZ_H_Brush_thumb"));
}

TEST_F(Hall, OneTouchTakesOnlyTheHighestPieceOfLitter) {
  arriveAt(Step::Litter);
  const Vec2 sixth = sprite("QZ_H_Hall_Dust_6.png").position();
  // Lets the first piece go right over the sixth and touches there at once, so that two pieces lie
  // under the finger. Only the sixth may be taken.
  pull(sprite("QZ_H_Hall_Dust_1.png").position(), sixth);
  game.up();
  game.down(sixth);
  EXPECT_TRUE(is(sprite("QZ_H_Hall_Dust_6.png"), State::Held));
  EXPECT_TRUE(is(sprite("QZ_H_Hall_Dust_1.png"), State::Free));
}

TEST_F(Hall, TheSpeakersCobwebsEndWithSomeLeft) {
  playTo(Step::SpeakerDust);
  int rubs = 0;
  for (const Sprite* sprite : game.sprites()) {
    // Two points of opacity go with each rub, so a web wiped down to 3 counts (255 - 3) / 2 = 126.
    // Hidden webs are counted too, as they keep the opacity they ended with.
    if (sprite->picture().starts_with("Speaker_Spider")) rubs += (255 - sprite->opacity()) / 2;
  }
  // Five webs rubbed out in full would make 630. The step has to end at 613 or a little later,
  // before that total is reached.
  EXPECT_THAT(rubs, testing::AllOf(testing::Ge(613), testing::Lt(5 * 126)));
  EXPECT_FALSE(isShown("Speaker_Spider"));
}

TEST_F(Hall, TheLongHandLiesDownAgainThoughTheShortOneIsTakenMeanwhile) {
  arriveAt(Step::ClockHands);
  pull(longHand, {650, 300});
  game.up();
  game.down(shortHand);
  // The long hand has this half second to get home while the short one is held. Taking it at its
  // old place then proves that it arrived and can be used again.
  game.wait(0.5s);
  game.up();
  game.down(longHand);
  EXPECT_TRUE(is(sprite("QZ_H_Kanto_Thumb_2.png"), State::Held));
}

TEST_F(Hall, EveryThumbnailChangesItsFurniture) {
  struct Row {
    float iconY;
    std::string thumbnails;
    std::string pictures;
  };
  player->finish();
  for (const Row& row : {Row{835.6, "Sofa_Thumb_", "Sofa_Use_"}, Row{697.7, "Stool_Thumb_", "Stool_Use_"},
                         Row{562.5, "Clock_Thumb_", "Clock_Use_"}, Row{421.9, "Carpet_Thumb_", "Carpet_Use_"},
                         Row{290.3, "Flag_Thumb_", "Flag_0"}}) {
    tapAndWait({72, row.iconY});
    for (int number = 1; number <= 5; ++number) {
      const std::string ending = std::to_string(number) + ".png";
      // The fourth and fifth thumbnails of a row with a next button are on its second page. The
      // page is turned once, at number 4; rows without the button show all five together.
      if (number == 4 && isShown("Next_button")) tapAndWait(nextPage);
      ASSERT_TRUE(isShown("QZ_H_" + row.thumbnails + ending));
      tapAndWait(sprite("QZ_H_" + row.thumbnails + ending).position());
      EXPECT_TRUE(isShown("QZ_H_" + row.pictures + ending)) << row.pictures << number;
    }
  }
}

TEST_F(Hall, TheLastSofasCanBeReachedAgainAfterAnotherRow) {
  player->finish();
  // The sofa row is left on its second page and opened again after the stools; its next button
  // must still lead to the fifth sofa.
  for (const Vec2 point : {sofaIcon, nextPage, stoolIcon, sofaIcon, nextPage}) tapAndWait(point);
  EXPECT_TRUE(isShown("QZ_H_Sofa_Thumb_5"));
}

TEST_F(Hall, APageButtonDoesNotCutInOnAnotherRow) {
  player->finish();
  tapAndWait(sofaIcon);
  tap(stoolIcon);
  // Half a second after the tap the rows are still changing, and the page button is touched in the
  // middle of that. The stools must arrive complete and no sofa may be left behind.
  game.wait(0.5s);
  tapAndWait(nextPage);
  EXPECT_EQ(game.shown("QZ_H_Stool_Thumb").size(), 5);
  EXPECT_FALSE(isShown("QZ_H_Sofa_Thumb"));
}

}  // namespace
}  // namespace rooms::hall
