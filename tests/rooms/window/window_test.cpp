/*
 * Plays room 2 in a simulated game and checks its steps, sounds, pauses and what is left in view.
 * The scripted player brings the room to a chosen step, then a test takes over the finger with its
 * own pulls, moves and waits. The steps the room writes are the shared record that the tests read
 * back. Since the player may leave the finger down, a test lifts it before it starts a touch of
 * its own, unless it means to go on with the tool in hand.
 */
#include <set>

#include "rooms/window/steps.h"
#include "tests/players/catcher.h"
#include "tests/rooms/room_test.h"

namespace rooms::window {
namespace {

class Window : public RoomTest {
 protected:
  Window() : RoomTest(2) {}

  /// Plays until a step has been written so many more times, and leaves the finger down.
  void playThrough(Step step, int times) {
    for (int time = 0; time < times; ++time) playTo(step);
  }

  // Something of that stem must be showing, as the last of an empty list cannot be read; of
  // several, the last listed counts.
  Vec2 placeOf(const std::string& stem) const { return game.shown(stem).back()->position(); }
};

TEST_F(Window, IsFinishedByTouchesThroughEveryStep) {
  player->finish();

  const std::vector<int> steps = game.steps();
  // The set folds together steps written more than once, such as one that returns for each gap.
  std::set written(steps.begin(), steps.end());
  // The opening step counts too, whether or not it was written as an event.
  written.insert(0);
  ASSERT_EQ(written.size(), 60);
  EXPECT_TRUE(isAt(Step::Done));
  EXPECT_EQ(game.room()->nextButton().position(), (Vec2{173, 955.5}));
  EXPECT_EQ(timesPlayed("cheer.mp3"), 2);
  EXPECT_EQ(game.shown("F_set1").size(), 4);
  for (const char* gone :
       {"Tree", "Pillar", "Crain", "Hammer", "cement", "Vine", "Dust", "Color", "Bascket", "panel"}) {
    EXPECT_FALSE(isShown(gone)) << gone;
  }

  // Each row is busy step, next step and seconds: step 3 must first follow step 2 after 8.6 s,
  // give or take 0.02. For a step that repeats, only its first round is measured.
  expectPauses({{2, 3, 8.6},
                {5, 6, 3.1},
                {7, 8, 1.6},
                {10, 11, 8.6},
                {13, 14, 3.1},
                {16, 17, 3.1},
                {19, 20, 5.6},
                {22, 23, 3.6},
                {25, 26, 8.6},
                {28, 29, 3.1},
                {31, 32, 2.1},
                {33, 34, 1.6},
                {37, 38, 4.7},
                {41, 42, 3.2},
                {44, 45, 3.1},
                {46, 47, 0.6},
                {49, 50, 3.1},
                {54, 55, 1.1},
                {58, 59, 3.1}});
}

TEST_F(Window, SurvivesMashing) { expectToSurviveMashing(); }

TEST_F(Window, StrandsNothing) { expectToStrandNothing(); }

TEST_F(Window, HintsLeadOn) { expectHintsToLeadOn(); }

// Cementing and tiling each take three rounds. The first half reads the step just after the
// release; the second reads it with the finger still down, and 3 s later neither tool may show.
TEST_F(Window, TheLastGapEndsItsJobOnReleaseAndLeavesNoToolToStrand) {
  playThrough(Step::Cementing, 3);
  game.up();
  game.wait(2.65s);
  pull({451, 202}, {760, 500});
  game.up();
  EXPECT_TRUE(isAt(Step::RoofCemented));

  playThrough(Step::Tiling, 3);
  game.up();
  game.wait(1.05s);
  pull({398, 98}, {700, 800});
  EXPECT_TRUE(isAt(Step::RoofTiled));
  game.wait(3s);
  EXPECT_FALSE(isShown("cement_Tool"));
  EXPECT_FALSE(isShown("Roof_Thumb"));
}

TEST_F(Window, TheTrowelComesBackIntoTheHandBetweenGapsAndIsLetGoFromThere) {
  playThrough(Step::Cementing, 1);
  game.wait(3s);
  ASSERT_TRUE(isAt(Step::TrowelInHand));
  game.move({600, 700});
  EXPECT_EQ(placeOf("cement_Tool1"), (Vec2{600, 700}));
  // Counted just before the release, because earlier play may have sounded it already.
  const long putBacks = timesPlayed(putBackSound);
  game.up();
  EXPECT_TRUE(isAt(Step::TrowelWaiting));
  EXPECT_EQ(timesPlayed(putBackSound), putBacks + 1);
}

TEST_F(Window, AToolTakenAgainDuringItsReturnStaysInTheHand) {
  game.wait(1.5s);
  pull({187, 125}, {600, 700});
  game.up();
  game.wait(0.2s);
  // The second touch lands where the first did, 0.2 s into the return. The wait after it gives an
  // unstopped return time to pull the tool from the finger.
  pull({187, 125}, {500, 600});
  game.wait(1s);
  EXPECT_EQ(placeOf("Axe_use"), (Vec2{500, 600}));
  EXPECT_FALSE(isShown("Axe_Thumb"));
}

TEST_F(Window, BothHalvesOfAToolCaughtInFlightStillComeHome) {
  struct Case {
    Step waiting;
    const char* half;
    const char* otherHalf;
  };
  // One game serves both cases, so they stand in the order in which the room reaches them.
  for (const auto& [waiting, half, otherHalf] :
       {Case{Step::TrowelWaiting, "cement_Tool1", "cement_Tool2"}, {Step::NetWaiting, "top_side", "Back_side"}}) {
    playTo(waiting);
    const Vec2 home = placeOf(half);
    pull(home, {760, 20});
    game.up();
    game.wait(0.25s);
    // Aims at where the half is after 0.25 s of flight, not at its home.
    pull(placeOf(half), {760, 30});
    // Relies on the in-hand step following its waiting step by one. Without this check, a missed
    // catch would pass as a plain return.
    ASSERT_EQ(step(), static_cast<int>(waiting) + 1);
    game.up();
    game.wait(0.6s);
    EXPECT_NEAR(length(placeOf(half) - home), 0, 0.01) << half;
    EXPECT_NEAR(length(placeOf(otherHalf) - home), 0, 0.01) << otherHalf;
  }
}

TEST_F(Window, TheBasketKeepsToItsLineAndCatchesOnlyWhileItMoves) {
  playTo(Step::BasketWaiting);
  pull({384, 91}, {5, 900});
  // The finger's height of 900 is ignored and its x of 5 is held at 98.
  EXPECT_EQ(placeOf("Bascket1"), (Vec2{98, 91}));
  const long sparkles = timesPlayed(sparkleSound);
  game.wait(8s);
  EXPECT_EQ(timesPlayed(sparkleSound), sparkles);
  // The finger only flickers between x 5 and 6, yet that movement is enough for two catches where
  // 8 s of stillness gave none.
  for (int move = 0; move < 480; ++move) game.move({5.0f + static_cast<float>(move % 2), 900});
  EXPECT_EQ(timesPlayed(sparkleSound), sparkles + 2);

  playTo(Step::FlowersCaught);
  const long falls = timesPlayed(putBackSound);
  game.wait(10s);
  EXPECT_EQ(timesPlayed(putBackSound), falls);
}

TEST_F(Window, AChildWhoNeverMissesFillsTheBasketOnceAndGoesOn) {
  playTo(Step::BasketWaiting);
  const long sparkles = timesPlayed(sparkleSound);
  EXPECT_EQ(players::catchEveryFall(game, {"Bascket1", "Flowerpck"}, 24), 9) << "the move after the last catch ends it";
  EXPECT_TRUE(isAt(Step::FlowersCaught));
  EXPECT_EQ(timesPlayed(sparkleSound), sparkles + 8);
  player->finish();
  EXPECT_TRUE(isAt(Step::Done));
}

// The net is held still in the river, and moved once onto each piece of trash as it drifts into the middle.
TEST_F(Window, AChildWhoNeverMissesCleansTheRiverOnceAndGoesOn) {
  // Keeps the finger off the net's middle: for a ring at {300, 500} it goes to {420, 530}.
  constexpr Vec2 fingerOverNet{120, 30};
  playTo(Step::NetWaiting);
  int moves = 0;
  // The limits on turns and moves make a river that never comes clean fail the checks below
  // instead of looping forever.
  for (int frame = 0; frame < 60 * 120 && moves < 30 && !isAt(Step::RiverClean); ++frame) {
    if (isAt(Step::NetWaiting) && !game.isPressed()) game.down(sprite("top_sidepck.png").position());
    // Whenever the net is not in hand, the finger is lifted and a frame passes, so that the net
    // can be taken afresh once it waits again.
    if (!isAt(Step::NetInHand)) {
      if (game.isPressed()) game.up();
      game.frame();
      continue;
    }
    const auto drifting = game.shown("Roundpck");
    const auto reaching = std::ranges::find_if(drifting, [](const Sprite* ring) { return ring->position().y < 620; });
    if (reaching == drifting.end()) {
      game.frame();
      continue;
    }
    game.move((*reaching)->position() + fingerOverNet);
    ++moves;
  }
  EXPECT_EQ(moves, 10);
  EXPECT_TRUE(isAt(Step::RiverClean));
  player->finish();
  EXPECT_TRUE(isAt(Step::Done));
}

TEST_F(Window, TheNetCannotBeTakenOnceTheRiverIsClean) {
  playThrough(Step::NetEmptying, 10);
  game.wait(1.5s);
  game.up();
  game.wait(1.2s);
  pull({613, 648}, {300, 300});
  EXPECT_TRUE(isAt(Step::RiverClean));
  EXPECT_THAT(lastSteps(2), ElementsAre(57, 58)) << "the waiting step does not come back";
  // Step 58 lasts 3.1 s, so the 1.2 s and 2 s waited since the release just outlast it.
  game.wait(2s);
  EXPECT_TRUE(isAt(Step::Done));
}

}  // namespace
}  // namespace rooms::window
