/*
 * Plays the garden, room 3, by touch and checks what can be seen and heard of it. The fixture
 * opens the room for each test; most tests then let the player bring it to a step with playTo,
 * make one gesture by hand with pull, scrub or tap, wait, and read the sprites, steps and sounds.
 * No test reopens the room between two calls of playTo, so the later call goes on from where the
 * earlier one left it. Tests about covered pictures ask Sight point by point instead, since a
 * sprite can count as shown and still lie under another.
 */
#include <set>
#include <utility>
#include <vector>

#include "rooms/garden/steps.h"
#include "tests/players/catcher.h"
#include "tests/players/sight.h"
#include "tests/rooms/room_test.h"

namespace rooms::garden {
namespace {

class Garden : public RoomTest {
 protected:
  Garden() : RoomTest(3) {}

  /// Flings something into a far corner and lets go, then catches it on its way home and moves it at once.
  void catchInFlight(const Sprite& thing, Vec2 corner, Vec2 target) {
    pull(thing.box().centre(), corner);
    // No wait follows, so the next pull catches the thing at the start of its flight. That pull
    // has to ask for the position again, because the thing no longer lies where it was first
    // taken.
    game.up();
    pull(thing.position(), target);
  }
};

TEST_F(Garden, IsFinishedByTouches) {
  player->finish();

  const std::vector<int> steps = game.steps();
  // The set drops repeats, so a step that is entered several times counts once.
  EXPECT_EQ(std::set(steps.begin(), steps.end()).size(), 60) << "all but the first step and paging";
  ASSERT_EQ(steps.back(), static_cast<int>(Step::Done));
  EXPECT_EQ(game.room()->nextButton().position(), (Vec2{692.4, 957.3}));
  EXPECT_EQ(timesPlayed("cheer.mp3"), 2);
  EXPECT_EQ(timesPlayed("timer_clock_tick_loop12.mp3"), 8);
  EXPECT_EQ(timesPlayed("drop2.mp3"), 15);

  // Each row gives a step, the step that follows it and the seconds between them: the first has
  // step 3 come 3.1 s after step 2.
  expectPauses({{2, 3, 3.1},    {5, 6, 3.1},   {8, 9, 3.4},   {12, 14, 7.2}, {17, 19, 4.8},
                {22, 24, 12.5}, {25, 26, 1.6}, {28, 29, 3.1}, {33, 35, 4.7}, {37, 38, 3.6},
                {39, 40, 2.6},  {41, 42, 1.6}, {50, 51, 4.1}, {52, 53, 3.1}, {55, 56, 3.1},
                {58, 59, 3.1},  {70, 71, 3.1}, {79, 80, 3.1}, {81, 82, 0.6}, {84, 85, 3}});
}

TEST_F(Garden, SurvivesMashing) { expectToSurviveMashing(); }

TEST_F(Garden, StrandsNothing) { expectToStrandNothing(); }

TEST_F(Garden, HintsLeadOn) { expectHintsToLeadOn(); }

TEST_F(Garden, AFinishedToolNeverWaitsAgainAndLeavesTheScreen) {
  // Only the first entry names its type; the list takes its element type from it, and the braced
  // entries after it are converted to that.
  for (const auto& [done, tool] : {std::pair{Step::BedsDug, "handel"},
                                   {Step::BedsSown, "seed_bag"},
                                   {Step::BedsWatered, "flower_water_pot"},
                                   {Step::FishInBowl, "Back_side"}}) {
    playTo(done);
    const int last = step();
    // Exactly two steps may follow within 13 s. A tool that went back to waiting would enter its
    // waiting step again and show up as an extra entry.
    EXPECT_THAT(stepsDuring(13s), ElementsAre(last + 1, last + 2));
    EXPECT_FALSE(isShown(tool));
  }
}

TEST_F(Garden, ABroomTakenAsItSlidesInIsNotFollowedByTheHint) {
  game.wait(0.6s);
  pull(sprite("dust_broompck.png").box().centre(), {600, 250});
  ASSERT_TRUE(isAt(Step::BroomInHand));
  // Long enough for a hint that was already planned when the broom was taken; it must have been
  // called off, not merely put off.
  game.wait(1.5s);
  EXPECT_FALSE(isShown("pointer"));
  game.up();
  game.wait(0.6s);
  EXPECT_TRUE(isShown("pointer")) << "once the broom is home again";
}

TEST_F(Garden, ABroomLetGoIsHintedToAHeapThatIsStillThere) {
  game.wait(1.1s);
  pull({663, 236}, {300, 745});
  scrub({300, 745}, 90);
  ASSERT_EQ(game.shown("Hand_Indicator").size(), 2) << "the first heap is swept";
  game.up();
  // The wait ends late in the hint's slide, when the pointer is already near its goal. A slide to
  // the spot scrubbed above, {300, 745}, would not pass within 20 of {600, 560}.
  game.wait(2.45s);
  ASSERT_TRUE(isShown("pointer"));
  EXPECT_LT(length(sprite("pointerpck.png").position() - Vec2{600, 560}), 20) << "near the end of its slide";
}

/// A marker is drawn at half size and turned to point at its dirt; its fingertip reaches this far from its middle.
constexpr float markerReach = 77.5;

// An unturned marker points straight up, so its fingertip is 77.5 above its middle; the marker's
// rotation turns that offset with it.
Vec2 fingertipOf(const Sprite& marker) { return turning(marker.rotation()).apply({0, markerReach}); }

TEST_F(Garden, RubbingWhereAMarkerPointsWearsItsDirt) {
  struct RubbedDirt {
    Step waiting;
    const char* tool;
    Vec2 workingEnd;  ///< from the finger
    const char* dirt;
  };
  for (const auto& [waiting, tool, workingEnd, dirt] :
       {RubbedDirt{Step::BroomWaiting, "dust_broompck.png", {35, -150}, "garden_dust_0"},
        {Step::WebRemoverWaiting, "spider_tool_removepck.png", {-150, 190}, "spider_0"},
        {Step::DustBrushWaiting, "dust_remove_brushpck.png", {}, "dust_09"}}) {
    SCOPED_TRACE(tool);
    if (!isAt(waiting)) playTo(waiting);
    game.wait(1.1s);
    const auto markers = game.shown("Hand_Indicator");
    const auto dirts = game.shown(dirt);
    // Marker and dirt are paired by index below, which makes sense only while every dirt has its
    // marker.
    ASSERT_EQ(markers.size(), dirts.size());
    for (std::size_t index = 0; index < markers.size(); ++index) {
      // Puts the tool's working end, not the finger, on the marker's fingertip. For an unturned
      // marker at {100, 100} and the broom's {35, -150}, the finger goes to {65, 327.5}.
      const Vec2 finger = markers[index]->position() + fingertipOf(*markers[index]) - workingEnd;
      const int before = dirts[index]->opacity();
      pull(sprite(tool).position(), finger);
      // A few strokes are enough, as the dirt only has to grow fainter, not vanish.
      scrub(finger, 4);
      game.up();
      EXPECT_LT(dirts[index]->opacity(), before) << "marker " << index;
      // Lets the tool get home before the next round picks it up at its sprite's position.
      game.wait(1s);
    }
  }
}

TEST_F(Garden, ALoadedNetCaughtInFlightKeepsItsPlaceAndItsFishWriggles) {
  playTo(Step::FishNetWaiting);
  pull({613, 278}, {610, 518});
  game.up();
  ASSERT_TRUE(isAt(Step::FishInNet));
  game.wait(1.1s);
  const Sprite& net = sprite("Back_sidepck.png");
  catchInFlight(net, {760, 1000}, {100, 800});
  // The same 0.6 s is enough for the flight home at the end of this test, so a flight not called
  // off by the catch would have moved the net by now.
  game.wait(0.6s);
  EXPECT_EQ(net.position(), (Vec2{100, 800}));
  EXPECT_FALSE(isShown("pointer"));
  // The fish wriggles by an action of its own, which must outlive the stopping of the net's
  // flight.
  EXPECT_TRUE(game.shown("fish_01").back()->isRunning());
  game.up();
  game.wait(0.6s);
  EXPECT_THAT(net, StandsAt(Vec2{585.2, 553.2}));
  EXPECT_TRUE(isShown("pointer"));
}

TEST_F(Garden, AnEggCaughtInFlightLandsInTheBowl) {
  playTo(Step::EggsGoingOut);
  const Sprite& egg = sprite("eggpck.png");
  // The finger stays down at {700, 77}, yet the egg must settle at {699.6, 150.5}, its own place
  // in the bowl. Reaching the bowl is enough, and the flight to the nest must not pull it back.
  catchInFlight(egg, {10, 1000}, {700, 77});
  game.wait(1.1s);
  EXPECT_THAT(egg, StandsAt(Vec2{699.6, 150.5}));
  EXPECT_EQ(egg.globalZ(), 5);
}

TEST_F(Garden, AnEggLetGoIsHintedFromItsOwnPlaceInTheNest) {
  playTo(Step::EggsGoingOut);
  // The first egg goes into the bowl, so that the hint has to choose among those left.
  pull({543.6, 232.6}, {700.8, 77.5});
  game.up();
  game.wait(1.1s);
  pull({381.6, 233.5}, {450, 150});
  game.up();
  // So soon after the release the pointer is still near the start of its slide. The two eggs lay
  // 162 apart, so a tolerance of 20 tells one from the other.
  game.wait(0.55s);
  const Sprite& pointer = sprite("pointerpck.png");
  ASSERT_TRUE(isShown("pointer"));
  EXPECT_LT(length(pointer.position() - Vec2{381.6, 233.5}), 20) << "not where the first egg lay";
}

TEST_F(Garden, ABrushCaughtInFlightStaysInHandAndACancelledOneFallsSilent) {
  playTo(Step::Painting);
  pull({692, 722}, {300, 400});
  game.up();
  // Taken again at its place on the panel, with no wait after the release. The 0.6 s that follow
  // would let an uncancelled return put the brush back on the panel.
  pull({692, 722}, {300, 300});
  game.wait(0.6s);
  EXPECT_TRUE(isShown("color_brush_01"));
  EXPECT_FALSE(isShown("panel_color_brush_01"));
  EXPECT_THAT(game.audibleLoops(), ElementsAre("rubbing_cream.mp3"));
  game.cancel();
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
}

TEST_F(Garden, CheckpointsCountForABrushFromTheOtherPage) {
  playTo(Step::Painting);
  const auto paint = [this](const std::vector<Vec2>& points) {
    game.down({692, 722});
    // The brush paints 15 to the left of the finger and 150 above it: to reach {456, 266} the
    // finger moves to {471, 116}.
    for (const Vec2 point : points) game.move(point - Vec2{-15, 150});
    game.up();
  };
  // Half of the eight checkpoints. The done button must stay away after these four and appear once
  // the brush from the other page has added the remaining four.
  paint({{456, 266}, {156, 265}, {151, 446}, {150, 622}});
  tap({696, 190});
  ASSERT_TRUE(isAt(Step::PanelPaging));
  game.wait(2.1s);
  EXPECT_FALSE(isShown("done_button"));
  paint({{360, 622}, {508, 894}, {284, 815}, {128, 823}});
  // The house takes the colour of the brush used last, though half the checkpoints were passed
  // with another.
  EXPECT_TRUE(game.sprites("house_color_04pck.png").back()->isVisible());
  EXPECT_TRUE(isShown("done_button"));
}

TEST_F(Garden, ThePondIsGreenUntilItsCloseUpHasClearedIt) {
  EXPECT_TRUE(isShown("Bg_waterpck.png"));
  // The close-up covers the garden at this step, so the change of water must wait until it has
  // gone.
  playTo(Step::FishGoingBack);
  EXPECT_TRUE(isShown("Bg_waterpck.png")) << "behind the close-up";
  playTo(Step::BirdHouseWaiting);
  EXPECT_TRUE(isShown("Bg_water_cleanpck.png"));
  EXPECT_FALSE(isShown("Bg_waterpck.png"));
}

TEST_F(Garden, TheGrownFlowersLeaveTheSoilOfEveryBedInSight) {
  playTo(Step::PondWaiting);
  // Made only after playTo, because it has to judge the picture as it stands now.
  const players::Sight sight(game, players::Pictures::in(game.assets()));
  const auto holes = game.shown("flower_dust-holapck.png");
  ASSERT_EQ(holes.size(), 6U);
  for (const Sprite* hole : holes) {
    // The front rim lies 25 below the middle of the hole, and it is the part of the soil that must
    // stay clear of the flower.
    const Vec2 frontRim = hole->position() - Vec2{0, 25};
    EXPECT_TRUE(sight.isSeenAt(*hole, frontRim)) << sight.whyNotSeen(*hole, frontRim);
  }
}

TEST_F(Garden, TheLastAlgaeLiftedOffThePondShowOnlyWhereTheWaterWas) {
  playTo(Step::AlgaeGone);
  const auto points = [] {
    std::vector<Vec2> grid;
    // Samples the middle of every 8 by 8 cell of the 768 by 1024 screen: 96 columns by 128 rows,
    // 12288 points.
    for (float y = 4; y < 1024; y += 8) {
      for (float x = 4; x < 768; x += 8) grid.push_back({x, y});
    }
    return grid;
  }();
  // Asked anew at each use, since layers can drop out of the shown ones while they are lifted
  // away.
  const auto algae = [this] { return game.shown("Lil_0"); };
  // Where they lay on the water when the net took them, under the rocks and the net as well.
  std::set<std::pair<float, float>> water;
  {
    const players::Sight sight(game, players::Pictures::in(game.assets()));
    for (const Sprite* layer : algae()) {
      for (const Vec2 point : points) {
        if (sight.isDrawnAt(*layer, point)) water.insert({point.x, point.y});
      }
    }
  }
  // With no algae on the water at the start, the loop below could compare nothing of worth, so the
  // test stops here.
  ASSERT_FALSE(water.empty());
  for (int frame = 1; frame <= 10; ++frame) {
    game.wait(100ms);
    // The layers have moved since the last look, so each of the ten moments, 100 ms apart, gets
    // its own Sight.
    const players::Sight sight(game, players::Pictures::in(game.assets()));
    for (const Sprite* layer : algae()) {
      for (const Vec2 point : points) {
        if (sight.isSeenAt(*layer, point) && !water.contains({point.x, point.y})) {
          ADD_FAILURE() << layer->picture() << " seen beyond the water at (" << point.x << ", " << point.y << ") after "
                        << frame * 100 << " ms";
          // One point is enough to fail; going on could report thousands of neighbours.
          return;
        }
      }
    }
  }
}

TEST_F(Garden, TheBirdHouseLeavesItsCloseUpInTheColourItWasPainted) {
  playTo(Step::Painting);
  const auto paint = [this](Vec2 brush) {
    // One touch runs through all eight checkpoints, so each call paints the whole house in one
    // colour. The wait after it lets the brush return before the next is taken.
    game.down(brush);
    for (const Vec2 point :
         {Vec2{456, 266}, {156, 265}, {151, 446}, {150, 622}, {360, 622}, {508, 894}, {284, 815}, {128, 823}}) {
      game.move(point - Vec2{-15, 150});
    }
    game.up();
    game.wait(1.1s);
  };
  paint({692, 722});
  // A second brush paints over the first, and its colour is the one that must be carried out of
  // the close-up.
  paint({692, 355});
  ASSERT_TRUE(game.sprites("house_color_03pck.png").back()->isVisible());
  playTo(Step::CombWaiting);
  EXPECT_TRUE(isShown("bg_bird_house_03pck.png"));
  EXPECT_FALSE(isShown("Dog_houseclean_bg"));
}

TEST_F(Garden, AChildWhoNeverMissesFillsTheBowlOnceAndGoesOn) {
  playTo(Step::HoneyBowlWaiting);
  EXPECT_EQ(players::catchEveryFall(game, {"bowl_honeypck", "honey_droppck"}, 45), 16)
      << "the move after the last catch ends it";
  EXPECT_TRUE(isAt(Step::HoneyCaught));
  // One drop sound fewer than the sixteen falls counted above, and as many as in the player's own
  // run in IsFinishedByTouches.
  EXPECT_EQ(timesPlayed("drop2.mp3"), 15);
  std::vector<std::string> fills;
  for (const Sprite* fill : game.shown("bowl_honey_0")) fills.push_back(fill->picture());
  // The fills replace one another: only the last may be showing, not a pile of all the earlier
  // ones.
  EXPECT_THAT(fills, ElementsAre("bowl_honey_05pck.png"));
  player->finish();
  EXPECT_TRUE(isAt(Step::Done));
}

}  // namespace
}  // namespace rooms::garden
