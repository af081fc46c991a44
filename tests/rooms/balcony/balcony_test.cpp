/*
 * Tests room 6 by touch. One test plays it to the end and compares the steps, sounds and pauses
 * with fixed lists. The others play forward to a chosen step and then disturb it: they drop a tool
 * and catch it again, cancel a touch, or let go in the wrong place. They then check what is on
 * show and where it stands.
 */
#include "rooms/balcony/steps.h"
#include "tests/rooms/room_test.h"

namespace rooms::balcony {
namespace {

class Balcony : public RoomTest {
 protected:
  Balcony() : RoomTest(6) {}

  /// Picks something up, drops it far away, and touches `again` while it is on its way home.
  void dropAndCatch(Vec2 from, const std::function<Vec2()>& again) {
    // The pull leaves the finger down, so the release has to follow. `again` is called only after
    // the wait, so it can give the place that a flying tool has reached by then. The finger is
    // down when this returns.
    pull(from, {30, 700});
    game.up();
    game.wait(0.1s);
    game.down(again());
  }

  /// Runs the brush in hand up the middle of the pillar, between two heights.
  void paint(int from, int to) {
    // The finger stays 40 below the height being painted: 300 to 450 takes 16 moves, with the
    // finger going from 260 to 410.
    for (int y = from; y <= to; y += 10) game.move({359, static_cast<float>(y - 40)});
  }
};

TEST_F(Balcony, IsFinishedByTouchesThroughEveryStep) {
  EXPECT_THAT(game.audibleLoops(), ElementsAre("bee.mp3"));
  player->finish();
  game.wait(1s);

  std::set<int> expected;
  for (int step = 2; step <= 121; ++step) {
    // Steps 2 to 86 and 100 to 121 without 104, which makes 106 values. They are compared as sets,
    // so neither order nor repeats matter here.
    if (step <= 86 || (step >= 100 && step != 104)) expected.insert(step);
  }
  const std::vector<int> steps = game.steps();
  ASSERT_EQ(std::set(steps.begin(), steps.end()), expected);
  EXPECT_EQ(game.room()->nextButton().position(), (Vec2{173, 955.5}));
  EXPECT_EQ(timesPlayed("cheer.mp3"), 1);
  EXPECT_EQ(timesPlayed("Dorvak78_Metal1.mp3"), 6);
  EXPECT_EQ(timesPlayed("timer_clock_tick_loop12.mp3"), 8);
  EXPECT_THAT(game.audibleLoops(), IsEmpty());

  // Each entry holds a step, the one that follows it and the seconds between them. The entry from
  // 103 goes to 105, since 104 is not among the expected steps.
  expectPauses({{2, 3, 3.1},     {5, 6, 2.6},     {7, 8, 1.6},     {10, 11, 3.1},   {13, 14, 2.1},   {15, 16, 1.1},
                {17, 18, 1.1},   {19, 20, 1.6},   {22, 23, 6.6},   {24, 25, 3.1},   {26, 27, 1.1},   {29, 30, 2.1},
                {41, 42, 2.1},   {43, 44, 1.1},   {45, 46, 1.1},   {47, 48, 1.6},   {50, 51, 3.1},   {53, 54, 2.1},
                {56, 57, 2.1},   {59, 60, 5.1},   {62, 63, 6.6},   {64, 65, 1.6},   {67, 68, 2.1},   {70, 71, 3.6},
                {73, 74, 1.1},   {76, 77, 11.6},  {78, 79, 2.6},   {80, 81, 3.8},   {83, 84, 1.1},   {85, 86, 2.5},
                {100, 101, 4.4}, {103, 105, 1.5}, {106, 107, 1.6}, {108, 109, 3.6}, {110, 111, 5.5}, {113, 114, 5.8},
                {115, 116, 1.8}, {117, 118, 4.5}, {120, 121, 3}});
}

TEST_F(Balcony, SurvivesMashing) { expectToSurviveMashing(); }

TEST_F(Balcony, StrandsNothing) { expectToStrandNothing(); }

TEST_F(Balcony, HintsLeadOn) { expectHintsToLeadOn(); }

TEST_F(Balcony, AToolCaughtOnItsWayHomeKeepsItsHomeAndLeavesTheScreen) {
  struct Case {
    Step waiting;
    const char* picture;
    Step later;
  };
  // One game plays on through all four cases, so they must stay in the order of the room's steps.
  for (const auto& [waiting, picture, later] : {Case{Step::NetWaiting, "netpck.png", Step::TableWaiting},
                                                {Step::CleanerWaiting, "Cleanerpck.png", Step::PlateWaiting},
                                                {Step::FirstCementWaiting, "handel_youse1pck.png", Step::UpperMouldDry},
                                                {Step::CanWaiting, "water_blowpck.png", Step::ChairBackWaiting}}) {
    SCOPED_TRACE(picture);
    playTo(waiting);
    const Sprite& tool = sprite(picture);
    // Read before the first pull: a tool that took the place where it was caught for its home
    // would later come to rest somewhere else.
    const Vec2 home = tool.position();
    dropAndCatch(home, [&] { return tool.position(); });
    ASSERT_EQ(step(), static_cast<int>(waiting) + 1);
    game.up();
    game.wait(0.6s);
    EXPECT_THAT(tool, StandsAt(home));
    playTo(later);
    for (const char* stem : {picture, "fly_", "handel_youse2"}) EXPECT_FALSE(isShown(stem)) << stem;
  }
}

TEST_F(Balcony, AToolTakenAgainAtOnceStaysInViewAndItsIconHidden) {
  struct Case {
    Step waiting;
    const char* icon;
    const char* tool;
  };
  for (const auto& [waiting, icon, tool] : {Case{Step::GlueWaiting, "glue_thumepck.png", "gluepck"},
                                            {Step::FirstBlowsWaiting, "hammer_thumepck.png", "hammerpck"},
                                            {Step::GoldWaiting, "glod_brush_thume1pck.png", "glod_brush_pck"},
                                            {Step::SeedsWaiting, "seed_bag_thume_5pck.png", "seed_bag_5"}}) {
    SCOPED_TRACE(icon);
    playTo(waiting);
    const Vec2 place = sprite(icon).position();
    // The catch is made at the icon's own place, not where the tool is flying.
    dropAndCatch(place, [place] { return place; });
    game.move({700, 800});
    // Long enough for the first drop's flight to end, so that anything it still did on landing
    // would show in the checks below.
    game.wait(1s);
    EXPECT_TRUE(isShown(tool));
    EXPECT_FALSE(isShown(icon));
    EXPECT_FALSE(isShown("pointer"));
  }
}

TEST_F(Balcony, AColourBrushTakenAgainAtOnceStaysUnderTheFinger) {
  playTo(Step::Painting);
  dropAndCatch({384, 76}, [] { return Vec2{384, 76}; });
  game.move({700, 800});
  game.wait(1s);
  // The brush and its icon share a picture.
  const auto inView = game.shown("blue_brush_thume03");
  // A count is needed here: an icon that came back as well would make it two.
  ASSERT_EQ(inView.size(), 1);
  EXPECT_EQ(inView[0]->position(), (Vec2{700, 800}));
}

TEST_F(Balcony, TappingAToolTwiceStartsOneHint) {
  playTo(Step::CleanerWaiting);
  tap({650, 120});
  tap({650, 120});
  game.wait(1.5s);
  // The middle of the hint's slide is (499.6, 203.95). The pointer should be within 6 of it 1.5
  // seconds after the taps; a second hint running over the first would put it elsewhere.
  const Vec2 halfWay = (Vec2{650, 124} + Vec2{349.2, 283.9}) * 0.5;
  EXPECT_NEAR(length(sprite("pointerpck.png").position() - halfWay), 0, 6);
}

TEST_F(Balcony, ACancelledBrushFallsSilentAndItsStrokesCountForTheNextColour) {
  playTo(Step::Painting);
  game.down({104, 76});
  paint(300, 450);
  EXPECT_THAT(game.audibleLoops(), ElementsAre("rubbing_cream.mp3"));
  game.cancel();
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
  // The strokes up to 450 are not enough by themselves. The button that appears after the second
  // brush has painted 460 to 600 therefore shows that the first brush's strokes still count.
  EXPECT_FALSE(isShown("done_button"));

  game.down({664, 76});
  paint(460, 600);
  EXPECT_TRUE(isShown("done_button"));
  EXPECT_TRUE(isShown("whait_piller5"));
  EXPECT_FALSE(isShown("broken_pillurs"));
}

TEST_F(Balcony, TheFlowerSownIsTheOneThatGrows) {
  playTo(Step::SeedsWaiting);
  pull({384, 76}, {397, 340});
  game.up();
  game.wait(5.6s);
  pull({657, 153}, {397, 340});
  game.wait(3.5s);
  // The count rules out a second flower growing beside the one that was sown.
  ASSERT_EQ(game.shown("flower_p_").size(), 1);
  EXPECT_TRUE(isShown("flower_p_3"));
  EXPECT_TRUE(isShown("flower_3"));
}

TEST_F(Balcony, ADiamondFitsOnlyItsOwnSocketAndTheLastOneCountsOnRelease) {
  playTo(Step::DiamondsWaiting);
  // A wrong place for this diamond: its own socket is at x 244, where the loop below takes it
  // last.
  pull({244, 76}, {487, 537});
  game.up();
  EXPECT_FALSE(isShown("Roundpck"));
  game.wait(0.6s);
  for (const float x : {524.0f, 384.0f, 244.0f}) {
    // Checked before each diamond, so that only the release of the third may move the step on.
    ASSERT_TRUE(isAt(Step::DiamondsWaiting));
    pull({x, 76}, {x, 537});
    game.up();
  }
  EXPECT_TRUE(isAt(Step::DiamondsSet));
}

}  // namespace
}  // namespace rooms::balcony
