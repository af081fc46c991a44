/*
 * Plays the parrot's room, number 7, by touch. After the full run, each test brings the room to
 * one step and tries a touch at an awkward moment: just after a job is over, during a flight home,
 * or twice on the same spot. Where a step must not come back, the test compares the last steps
 * entered, in order. The last test works on the pictures' own pixels, because a germ or an eye can
 * lie inside the glass's box and still be hidden by its rim.
 */
#include "rooms/parrot/steps.h"
#include "tests/players/pictures.h"
#include "tests/rooms/room_test.h"

namespace rooms::parrot {
namespace {

// The plucker and the key are both taken from this spot, each in its own step.
constexpr Vec2 onTheTray{187.2, 125.3};

class Parrot : public RoomTest {
 protected:
  Parrot() : RoomTest(7) {}
};

TEST_F(Parrot, IsFinishedByTouchesThroughEveryStep) {
  player->finish();

  const std::vector<int> steps = game.steps();
  EXPECT_EQ(std::set(steps.begin(), steps.end()).size(), 41);
  EXPECT_EQ(steps.back(), static_cast<int>(Step::Done));
  EXPECT_EQ(timesPlayed("cheer.mp3"), 1);
  EXPECT_TRUE(isShown("Bird_use_dress") && isShown("crown_use"));
  // A row may lead backwards: step 11 goes back to 9 after 2.5 s as long as there are leaves to
  // pluck.
  expectPauses({{2, 3, 3.1},
                {5, 6, 3.1},
                {8, 9, 6.1},
                {11, 9, 2.5},
                {12, 13, 4.7},
                {15, 16, 3.1},
                {18, 19, 3.5},
                {20, 21, 3.5},
                {23, 24, 3.5},
                {25, 26, 5.5},
                {500, 26, 4.5},
                {27, 28, 6.5},
                {30, 31, 2.1},
                {32, 31, 1},
                {34, 35, 2.1},
                {37, 38, 2.1},
                {39, 38, 1},
                {40, 41, 2.1}});
}

TEST_F(Parrot, SurvivesMashing) { expectToSurviveMashing(); }

TEST_F(Parrot, StrandsNothing) { expectToStrandNothing(); }

TEST_F(Parrot, HintsLeadOn) { expectHintsToLeadOn(); }

TEST_F(Parrot, ThePluckerCannotBePickedUpAfterTheLastLeaf) {
  playTo(Step::LeavesPlucked);
  // Just past the 2.5 s after which the plucker would be offered again if a leaf were left, so the
  // touch comes at the moment when it could wrongly be taken.
  game.wait(2.53s);
  game.down(onTheTray);
  game.wait(3s);
  EXPECT_THAT(lastSteps(4), ElementsAre(11, 12, 12, 13)) << "the waiting step does not come back";
  EXPECT_FALSE(isShown("plucker"));
}

TEST_F(Parrot, AKeyCaughtOnItsWayHomeStaysInHandAndLeavesNoIcon) {
  playTo(Step::KeyWaiting);
  pull(onTheTray, {300, 700});
  game.up();
  // Catches the key by its place on the tray, right after the release; the second's wait shows
  // that the return was called off.
  game.down(onTheTray);
  game.wait(1s);
  EXPECT_TRUE(isShown("Key_use"));
  game.move({645, 311});
  game.wait(7s);
  // This name also fits the start of Key_use, so neither the icon nor the key in use may be left.
  EXPECT_FALSE(isShown("Key"));
}

TEST_F(Parrot, WhatIsCaughtOnItsWayHomeStillKnowsItsPlace) {
  for (const auto& [waiting, picture] : {std::pair{Step::RightWingWaiting, "magnifier_panelpck.png"},
                                         {Step::FoodWaiting, "capcicumpck.png"},
                                         {Step::CrownButtonWaiting, "crown_use_02pck.png"}}) {
    playTo(waiting);
    const Sprite& thing = sprite(picture);
    // Read before the first touch, while the thing is still at rest.
    const Vec2 home = thing.position();
    // The second round takes the thing 0.2 s into its flight. If it learned its home anew at each
    // pick-up, it would end up at that halfway point instead.
    for (int grab = 0; grab < 2; ++grab) {
      pull(thing.position(), {600, 150});
      game.up();
      game.wait(0.2s);
    }
    game.wait(0.5s);
    EXPECT_THAT(thing, StandsAt(home)) << picture;
  }
}

TEST_F(Parrot, OnlyOneHintRunsAfterTheLastMouthful) {
  playTo(Step::Fed);
  game.wait(8.35s);
  EXPECT_THAT(lastSteps(5), ElementsAre(500, 27, 26, 27, 28));
  // The place of the pointer tells one hint from two: a second one running along would push it out
  // of the 20 allowed.
  EXPECT_LT(length(sprite("pointerpck.png").position() - Vec2{293.7, 419.9}), 20);
}

TEST_F(Parrot, AGermTappedTwiceCountsOnce) {
  playTo(Step::RightGermsWaiting);
  // There are five germs on a wing, so if every tap on this one counted, five taps would end the
  // step. Each tap still makes its sound.
  for (int taps = 0; taps < 5; ++taps) tap({474, 550});
  EXPECT_EQ(timesPlayed("Germ_kill_4.mp3"), 5);
  EXPECT_TRUE(isAt(Step::RightGermsWaiting));
}

TEST_F(Parrot, ADressMustBeTriedBeforeItCanBeKeptAndTheLastOneStays) {
  playTo(Step::DressWaiting);
  EXPECT_FALSE(isShown("done_button"));
  // Tries on two dresses in turn; the one from the second tap is what the player must find worn
  // when it finishes.
  for (const float height : {307.0f, 507.0f}) {
    tap({700, height});
    game.wait(1.1s);
  }
  player->finish();
  EXPECT_TRUE(isShown("Bird_use_dress_03"));
}

// One magnifying glass serves both wings: each time it must hold all five germs, and its rim must keep off the eyes.
TEST_F(Parrot, TheMagnifyingGlassHoldsEveryGermWithItsRimOffTheEyes) {
  players::Pictures& pictures = players::Pictures::in(game.assets());
  // The share of a picture's drawn points at which the glass's rim, or nothing of the glass, lies over it.
  const auto uncovered = [&](const Sprite& thing, const Sprite& glass, bool rimOnly) {
    const engine::Box box = harness::screenBox(thing);
    int drawn = 0;
    int outside = 0;
    for (float x = box.left; x < box.right; x += 2) {
      for (float y = box.bottom; y < box.top; y += 2) {
        if (!pictures.isOpaqueAt(thing, {x, y})) continue;
        ++drawn;
        const int alpha = pictures.alphaAt(glass, {x, y});
        if (alpha >= players::Alpha::opaque || (!rimOnly && alpha == 0)) ++outside;
      }
    }
    // A picture with no drawn points gives 1, which fails both limits below instead of passing as
    // covered. Otherwise 3 points outside of 120 drawn give 0.025.
    return drawn == 0 ? 1.0 : static_cast<double>(outside) / drawn;
  };
  for (const Step tapping : {Step::RightGermsWaiting, Step::LeftGermsWaiting}) {
    playTo(tapping);
    const auto glasses = game.shown("Magnifying_use");
    ASSERT_EQ(glasses.size(), 1U);
    const auto germs = game.shown("germs_0");
    ASSERT_EQ(germs.size(), 5U);
    for (const Sprite* germ : germs) {
      // Allows for a few edge points: 0.025 passes, while 4 of 120, about 0.033, does not.
      EXPECT_LT(uncovered(*germ, *glasses[0], false), 0.03) << germ->picture() << " at step " << step();
    }
    int eyes = 0;
    for (const std::string stem : {"left_eye_lens", "Right_eye_lens"}) {
      for (const Sprite* eye : game.shown(stem)) {
        if (eye->z() != 10) continue;  // the bird on its stand; the one in the cage lies behind its backdrop
        ++eyes;
        EXPECT_EQ(uncovered(*eye, *glasses[0], true), 0) << eye->picture() << " at step " << step();
      }
    }
    // Guards the filter above: if no eye were found at that depth, the check of the rim would pass
    // without looking at any.
    EXPECT_EQ(eyes, 2);
  }
}

}  // namespace
}  // namespace rooms::parrot
