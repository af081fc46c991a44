/*
 * Tests room 4 by touch, with a full playthrough and then the room's trash, stains, dresses, fire
 * and conveyor one at a time. Many tests touch a thing again while its last release is still being
 * played out, and then wait long enough for a leftover movement to show. Others count particle
 * effects before and after a stretch of play, because the game's record of them runs from its
 * start.
 */
#include "rooms/bedroom/steps.h"
#include "rooms/framework/hint.h"
#include "tests/rooms/room_test.h"

namespace rooms::bedroom {
namespace {

constexpr Vec2 bin{100, 100};
constexpr Vec2 bed{650, 330};

class Bedroom : public RoomTest {
 protected:
  Bedroom() : RoomTest(4) {}

  Vec2 middleOf(const std::string& picture) const { return sprite(picture).box().centre(); }
  // Counts from the start of the game, so tests compare two readings.
  long celebrations() const { return std::ranges::count(game.names(Event::Kind::Particles), "Gen_Par.plist"); }
};

TEST_F(Bedroom, IsFinishedByTouches) {
  player->finish();
  game.wait(0.2s);

  EXPECT_TRUE(isAt(Step::Done));
  EXPECT_EQ(game.room()->nextButton().position(), (Vec2{173, 955.5}));
  EXPECT_EQ(timesPlayed("cheer.mp3"), 1);
  // The fire lit in the room is meant to go on burning after the last step.
  EXPECT_THAT(game.audibleLoops(), ElementsAre("fire_burning_new.mp3"));
  for (const char* choice : {"pot_colour_youse_2", "pot_pattern_youse_4", "flower_youse_11", "Chandelier_youse_4"}) {
    EXPECT_TRUE(isShown(choice)) << choice;
  }
  for (const char* gone : {"dustbin", "floor_dust", "wall_dust", "flower_pot_bg", "stone", "bed_dress", "penal"}) {
    EXPECT_FALSE(isShown(gone)) << gone;
  }

  // A step, the one that follows it and the seconds between them. Steps can also go back: 12
  // returns to 11, and 16 to 15.
  expectPauses({{2, 3, 3.1},    {5, 6, 3.1},     {8, 9, 3.1},    {10, 11, 1.6}, {12, 11, 1},   {13, 15, 2.1},
                {16, 15, 2.4},  {17, 20, 2.1},   {22, 25, 2.6},  {26, 27, 1.6}, {28, 29, 3.1}, {31, 47, 6.1},
                {49, 50, 1},    {64, 65, 2.6},   {66, 67, 1},    {68, 69, 2.1}, {71, 72, 3.1}, {74, 75, 3.1},
                {76, 100, 3.6}, {101, 102, 1.6}, {105, 106, 2.1}});
}

TEST_F(Bedroom, SurvivesMashing) { expectToSurviveMashing(); }

TEST_F(Bedroom, StrandsNothing) { expectToStrandNothing(); }

TEST_F(Bedroom, HintsLeadOn) { expectHintsToLeadOn(); }

TEST_F(Bedroom, TrashPickedUpTogetherGoesBackToItsOwnPlaces) {
  game.wait(1.1s);
  // Lets the first piece go on top of the fourth, which lies at (585.6, 135.2), so that the next
  // touch picks up both.
  pull(middleOf("dustbin_Dust_1pck.png"), {585, 135});
  game.up();
  pull({560, 135}, {500, 500});
  ASSERT_THAT(sprite("dustbin_Dust_1pck.png"), StandsAt(Vec2{500, 500}));
  ASSERT_THAT(sprite("dustbin_Dust_4pck.png"), StandsAt(Vec2{500, 500}));
  game.up();
  game.wait(0.6s);
  EXPECT_THAT(sprite("dustbin_Dust_1pck.png"), StandsAt(Vec2{430.8, 184.8}));
  EXPECT_THAT(sprite("dustbin_Dust_4pck.png"), StandsAt(Vec2{585.6, 135.2}));
}

TEST_F(Bedroom, TrashBinnedRightAfterAReleaseStaysSmallAndStopsTwinkling) {
  game.wait(1.1s);
  // The tap's release starts a movement of its own, and the piece is binned before that can end.
  // If it carried on, it would undo the smaller size or the place in the bin.
  tap(middleOf("dustbin_Dust_1pck.png"));
  pull(middleOf("dustbin_Dust_1pck.png"), bin);
  game.up();
  game.wait(6s);
  EXPECT_EQ(sprite("dustbin_Dust_1pck.png").scale(), Scale(0.5));
  EXPECT_THAT(sprite("dustbin_Dust_1pck.png"), StandsAt(Vec2{73.2, 77.5}));
  EXPECT_EQ(std::ranges::count(game.names(Event::Kind::Particles), "indication_particle.plist"), 6);
}

TEST_F(Bedroom, EverySpotIsCelebratedOnce) {
  struct Case {
    Step from;
    Step to;
    int spots;
  };
  for (const auto& [from, to, spots] : {Case{Step::BroomWaiting, Step::CleanerWaiting, 6},
                                        {Step::CleanerWaiting, Step::PotWaiting, 5},
                                        {Step::SpiderToolWaiting, Step::BrushWaiting, 4},
                                        {Step::BrushWaiting, Step::ConveyorRunning, 6}}) {
    // The first case ends where the second begins, and the third where the fourth begins, so there
    // is nothing to play in between.
    if (!isAt(from)) playTo(from);
    // Read after reaching `from`, so that celebrations on the way there are left out.
    const long before = celebrations();
    playTo(to);
    EXPECT_EQ(celebrations() - before, spots);
  }
}

TEST_F(Bedroom, AWallCleanerLetGoIsHintedToAStainStillThere) {
  playTo(Step::CleanerWaiting);
  game.wait(1.1s);
  const long before = celebrations();
  pull({120, 80}, {302.4, 564.3});
  // Rubs a little at a time and stops at the first celebration, so that the other stains are left
  // for the hint. The limit of 200 rounds ends the loop if none comes.
  for (int rubs = 0; rubs < 200 && celebrations() == before; ++rubs) scrub({302.4, 564.3}, 2);
  ASSERT_EQ(celebrations(), before + 1) << "the first stain is wiped";
  game.up();
  game.wait(2.45s);
  ASSERT_TRUE(isShown("pointer"));
  // This is a different place from the stain just wiped at (302.4, 564.3): the hint must have
  // moved on to one that is left.
  EXPECT_LT(length(sprite("pointerpck.png").position() - Vec2{91.2, 605.7}), 20) << "near the end of its slide";
}

TEST_F(Bedroom, TrashLetGoShowsTheHintOnlyIfItHasNotBeenSeen) {
  const Vec2 trash{218.4, 298.4};
  const Vec2 floor{290, 360};
  game.wait(0.6s);
  pull(trash, floor);
  game.up();
  game.wait(1s);
  EXPECT_TRUE(isShown("pointer")) << "the hint called off by the early touch comes after all";

  game.wait(0.5s);
  pull(trash, floor);
  // Shows that the second pull really took hold of the trash, so that the missing hint afterwards
  // means something.
  EXPECT_THAT(sprite("dustbin_Dust_3pck.png"), StandsAt(floor));
  game.up();
  game.wait(5s);
  EXPECT_FALSE(isShown("pointer")) << "once seen, the hint does not come back for trash let go";
}

TEST_F(Bedroom, TheLatestPickStaysAndBothPagesCanBeReached) {
  playTo(Step::ColourWaiting);
  EXPECT_FALSE(isShown("done_button"));
  tap({723, 107});
  game.wait(2.4s);
  // The same place on the screen holds a different colour on each page: the fifth here, and the
  // second once the tap at (44, 104) has turned back.
  tap({395, 104});
  EXPECT_EQ(game.shown("pot_colour_youse_5").size(), 2);
  game.wait(1s);
  tap({44, 104});
  game.wait(2.4s);
  tap({395, 104});
  EXPECT_EQ(game.shown("pot_colour_youse_2").size(), 2);
  // The earlier pick must be gone, not just hidden behind the later one.
  EXPECT_FALSE(isShown("pot_colour_youse_5"));
  EXPECT_TRUE(isShown("done_button"));
}

TEST_F(Bedroom, ALogTakenOnADoubleTapStaysInTheHand) {
  playTo(Step::LogsWaiting);
  tap({126, 98});
  pull({126, 98}, {100, 800});
  // Time for the movement begun by the tap's release to end; it must not take the log out of the
  // hand or bring the thumbnail back.
  game.wait(1s);
  EXPECT_TRUE(isShown("wood_youse_1"));
  EXPECT_FALSE(isShown("wood_thumb_1"));
}

TEST_F(Bedroom, ATorchCaughtOnItsWayHomeStillLeavesTheScreen) {
  playTo(Step::FireToolWaiting);
  pull({100, 100}, {700, 100});
  game.up();
  game.wait(0.2s);
  // Caught wherever it has got to after 0.2 seconds, and taken straight to the fire.
  pull(sprite("fire_toolpck.png").position(), {270, 350});
  ASSERT_TRUE(isAt(Step::FireLit));
  game.wait(4s);
  // Far off the left edge. A flight home left over from the first drop would bring it back into
  // view.
  EXPECT_THAT(sprite("fire_toolpck.png"), StandsAt(Vec2{-408.8, 88.3}));
}

TEST_F(Bedroom, OnlyItsOwnSilhouetteTakesADress) {
  playTo(Step::Dress6Waiting);
  game.down(bed);
  for (int move = 0; move < 600 && isAt(Step::Dress6InHand); ++move) {
    // The finger swings between x 400 and 401, staying in place while still sending moves. The
    // dress must wait for its own silhouette, and the limit of 600 moves ends the loop if that
    // never comes.
    game.move({400.0f + static_cast<float>(move % 2), 98});
  }
  ASSERT_TRUE(isAt(Step::Dress6Shelved));
  EXPECT_NEAR(sprite("panel_dress_shadow_6pck.png").position().x, 458, 6);
}

TEST_F(Bedroom, TheConveyorsHintEndsOnTheOutlineOfTheGownItTakes) {
  playTo(Step::ConveyorRunning);
  while (!isShown("pointer")) game.frame();
  // Stops 0.1 seconds short of the slide's end, while the pointer is still showing and almost at
  // its goal.
  game.wait(Hint::dragSlide - 0.1s);
  const Vec2 end = sprite("pointerpck.png").position();
  const Sprite& outline = sprite("cabat_dress_shadow_1pck.png");
  EXPECT_TRUE(isShown("cabat_dress_shadow_1"));
  EXPECT_TRUE(harness::screenBox(outline).contains(end));

  pull(sprite("panel_dress_thumb_003pck.png").position(), {650, 600});
  EXPECT_FALSE(isShown("cabat_dress_shadow_1")) << "only the outline of the gown in hand shows";
  EXPECT_TRUE(isShown("cabat_dress_shadow_3"));
}

TEST_F(Bedroom, AGownTouchedAgainHoldsTheConveyorAndFindsItsPlace) {
  playTo(Step::ConveyorRunning);
  game.wait(2s);
  const Sprite& gown = sprite("panel_dress_thumb_001pck.png");
  const Sprite& shadow = sprite("panel_dress_shadow_001pck.png");
  pull(gown.position(), {650, 600});
  game.up();
  game.down({650, 600});
  const Vec2 halted = shadow.position();
  game.wait(1s);
  // The shadow has not moved for a whole second, so the conveyor stands still while the gown is
  // held.
  EXPECT_THAT(shadow, StandsAt(halted));
  game.up();
  game.wait(1.1s);
  EXPECT_LT(shadow.position().x, halted.x);
  // The shadow has moved on to the left since the release, so the gown must have followed it to
  // end up 10 to the left of where it is now.
  EXPECT_THAT(gown, StandsAt(shadow.position() - Vec2{10, 0}));
}

TEST_F(Bedroom, AGownHopsIntoTheWardrobeWhileTheNextIsHeld) {
  playTo(Step::ConveyorRunning);
  game.wait(3s);
  pull(sprite("panel_dress_thumb_001pck.png").position(), {224, 627});
  game.up();
  // The second gown is pressed with no wait after the first is let go, so the first must finish
  // its hop while another is in hand.
  game.down(sprite("panel_dress_thumb_002pck.png").position());
  game.wait(0.6s);
  ASSERT_TRUE(isShown("cabat_dress_shadow_2"));
  EXPECT_TRUE(isShown("cabat_dress_youse_1"));
  EXPECT_FALSE(isShown("panel_dress_thumb_001"));
}

}  // namespace
}  // namespace rooms::bedroom
