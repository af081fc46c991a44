/*
 * Plays the gate, room 1, by touch, once from end to end and then in single situations that a full
 * run does not meet. The end-to-end test fixes the number of steps, the pauses and the sounds; the
 * others bring the room to a step with playTo or until and make the awkward gesture by hand, such
 * as letting a tool go early or catching it in flight. The torches are judged by the single specks
 * of their emitters, which collectFlames gathers through the tree of nodes.
 */
#include "engine/emitter.h"
#include "rooms/gate/steps.h"
#include "tests/rooms/room_test.h"

namespace rooms::gate {
namespace {

class Gate : public RoomTest {
 protected:
  Gate() : RoomTest(1) {}
};

/// Where the bright tongues of flame of an emitter and its companions are on the screen: no sparks, no faint glow.
void collectFlames(const engine::Node& node, std::vector<Vec2>& flames) {
  if (const auto* emitter = dynamic_cast<const engine::Emitter*>(&node)) {
    for (const engine::Emitter::Speck& speck : emitter->specks()) {
      // Both limits must be met: a speck of size 30 with alpha 60 is glow, one of size 8 with
      // alpha 255 is a spark. The centre is turned into screen coordinates by the emitter that
      // owns it, so that it can be compared with the buttons.
      if (speck.size >= 20 && speck.colour.alpha >= 128) flames.push_back(emitter->toScreen().apply(speck.centre));
    }
  }
  // Children are searched even when the node itself is no emitter, so flames at any depth are
  // found.
  for (const auto& child : node.children()) collectFlames(*child, flames);
}

TEST_F(Gate, IsFinishedByTouchesThroughEveryStep) {
  player->finish();

  const std::vector<int> steps = game.steps();
  // Counts different steps, so those entered again on the way do not add to the 103.
  EXPECT_EQ(std::set(steps.begin(), steps.end()).size(), 103);
  EXPECT_EQ(steps.back(), static_cast<int>(Step::Done));
  EXPECT_EQ(game.room()->nextButton().position(), (Vec2{174, 955.5}));
  EXPECT_EQ(timesPlayed("cheer.mp3"), 1);

  expectPauses({{3, 4, 6.6},
                {6, 7, 3.1},
                {12, 13, 2.1},
                {22, 23, 2.1},
                {34, 35, 3.6},
                {40, 41, 5.1},
                {46, 47, 7.6},
                {59, 60, 6.1},
                {62, 63, 3.6},
                {65, 66, 6.3},
                {68, 69, 5.8},
                {72, 73, 8.1},
                {76, 77, 4.1},
                {78, 79, 7.1},
                {86, 87, 4.8},
                {90, 91, 6.6},
                {95, 96, 7.6},
                {101, 102, 5.1}});
}

TEST_F(Gate, BothTorchesBurnInViewBelowTheButtonsAtTheEnd) {
  player->finish();
  // Gives the flames time to rise to their full height, where they could reach the buttons.
  game.wait(3s);
  const std::vector<Box> buttons{harness::screenBox(sprite("levelpck.png")), harness::screenBox(sprite("nextpck.png"))};
  int torches = 0;
  for (const auto& child : game.room()->children()) {
    const auto* torch = dynamic_cast<const engine::Emitter*>(child.get());
    // The room has other children too: the cast gives null for those that are no emitters, and the
    // file name sorts out other effects.
    if (torch == nullptr || torch->file() != "MashalSmall_Particle.plist") continue;
    ++torches;
    ASSERT_TRUE(torch->isVisible());
    std::vector<Vec2> flames;
    collectFlames(*torch, flames);
    // Without flames the loop below would pass by checking nothing.
    EXPECT_GT(flames.size(), 5u);
    for (const Vec2 flame : flames) {
      for (const Box& button : buttons) EXPECT_FALSE(button.contains(flame)) << flame.x << ", " << flame.y;
    }
  }
  EXPECT_EQ(torches, 2);
}

TEST_F(Gate, SurvivesMashing) { expectToSurviveMashing(); }

TEST_F(Gate, StrandsNothing) { expectToStrandNothing(); }

TEST_F(Gate, HintsLeadOn) { expectHintsToLeadOn(); }

TEST_F(Gate, TheLastTargetEndsItsJobOnReleaseAndNeverBringsTheWaitingStepBack) {
  // The longest pause after any of these steps is the 8.1 s from 72 to 73, so 8.2 s sees the next
  // step come in each case. A waiting step that came back would add a third entry.
  for (const int done : {3, 59, 72, 76, 86, 90}) {
    player->until(done);
    EXPECT_THAT(stepsDuring(8.2s), ElementsAre(done, done + 1));
  }
}

TEST_F(Gate, ACutterLetGoAfterACutIsHintedToACreeperStillThere) {
  constexpr Vec2 handle{619, 152};
  constexpr Vec2 onTheHintedCreeper{572.4, 753.58};
  game.wait(1.2s);
  pull(handle, onTheHintedCreeper);
  game.up();
  // The cut plays to its end and the room waits for the cutter again before the second, fruitless
  // pull.
  game.wait(6s);
  ASSERT_TRUE(isAt(Step::CutterWaiting)) << "the creeper is cut";
  pull(handle, {400, 400});
  game.up();
  game.wait(2.4s);
  ASSERT_TRUE(isShown("pointer"));
  const Vec2 hintEnd = sprite("pointerpck.png").position();
  // The two creepers are about 548 apart, so the hint cannot satisfy this line and the next by
  // staying near the one already cut.
  EXPECT_GT(length(hintEnd - onTheHintedCreeper), 100);
  EXPECT_LT(length(hintEnd - Vec2{78, 517.41}), 80) << "by the first creeper still there";
}

TEST_F(Gate, AToolCaughtOnItsWayHomeStillLeavesTheScreen) {
  playTo(Step::SoapWaiting);
  pull({620, 174}, {20, 60});
  game.up();
  game.wait(0.1s);
  // Takes the soap wherever its flight has brought it after 0.1 s. It must still go home to
  // {620.4, 174.63}, not to the point where it was caught.
  pull(sprite("Soappck.png").position(), {40, 80});
  ASSERT_TRUE(isAt(Step::SoapInHand));
  game.up();
  game.wait(0.5s);
  EXPECT_EQ(sprite("Soappck.png").position(), (Vec2{620.4, 174.63}));

  playTo(Step::ShowerWaiting);
  EXPECT_FALSE(isShown("Soap"));
}

TEST_F(Gate, AMatchStruckOnItsWayHomeLandsByItsFlame) {
  playTo(Step::StickWaiting);
  pull({657, 131}, {20, 1000});
  game.up();
  // The match is caught in flight and struck in the same pull; the flight home must not win over
  // its way to the flame.
  pull(sprite("fire_stick02pck.png").position(), {460, 80});
  ASSERT_TRUE(isAt(Step::StickStruck));
  game.wait(2.2s);
  EXPECT_THAT(sprite("fire_stick02pck.png"), StandsAt(Vec2{518.8, 96.6}));
}

TEST_F(Gate, TheAxeNeedsExactly245Strokes) {
  playTo(Step::AxeWaiting);
  game.down({690, 70});
  for (int stroke = 1; stroke <= 245; ++stroke) {
    ASSERT_TRUE(isAt(Step::AxeInHand));
    // The finger swings between x 400 and 401, so every call is a real move. The step is checked
    // before each stroke: an end after 244 would stop the loop at its last round, and a 246th is
    // never made.
    game.move({400.0f + static_cast<float>(stroke % 2), 109});
  }
  EXPECT_TRUE(isAt(Step::GroundChopped));
  EXPECT_THAT(game.audibleLoops(), IsEmpty());
}

TEST_F(Gate, TheRabbitFallsSilentOnceItIsFed) {
  playTo(Step::RabbitFed);
  const long squeaks = timesPlayed("Rabbit_Sound.mp3");
  EXPECT_GT(squeaks, 2);
  // The count taken on feeding must still hold after 20 s, so no squeak planned earlier may go
  // off.
  game.wait(20s);
  EXPECT_EQ(timesPlayed("Rabbit_Sound.mp3"), squeaks);
}

}  // namespace
}  // namespace rooms::gate
