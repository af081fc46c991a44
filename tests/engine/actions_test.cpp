/*
 * Runs actions on nodes in fixed steps of a sixtieth of a second and checks the outcome. A test
 * hands actions to a node with run, lets time go by with pass or director.step, then compares the
 * node's state or the words that note actions have said. Since heard empties those words, a later
 * check sees just what was said in between.
 */
#include "engine/sprite.h"
#include "tests/engine/stage.h"

namespace engine {
namespace {

class Actions : public Stage {
 protected:
  Node& node = layer().add<Node>();
};

// Both moves run side by side and add their share to wherever the node is. In the second half they
// add 50 and 20 to the placed 2000, which gives 2050 and 2020.
TEST_F(Actions, MovesAddUpAndSurviveAPlacing) {
  node.run(moveBy(1s, {100, 0}));
  node.run(moveTo(1s, {0, 40}));
  pass(0.5s);
  node.setPosition({2000, 2000});
  pass(0.5s);
  EXPECT_NEAR(node.position().x, 2050, 0.01);
  EXPECT_NEAR(node.position().y, 2020, 0.01);
}

TEST_F(Actions, EndExactlyOnTheirTargetsEvenWhileHidden) {
  using Easing = Action (*)(const Action&);
  const Easing easings[]{[](const Action& action) { return action; }, backIn, backOut, backInOut,
                         [](const Action& action) { return elasticOut(action, 0.4); }};
  for (const Easing ease : easings) {
    // These are no time at all, less than one step, and 22.2 steps, which ends between two steps.
    // The exact comparisons below leave no room for summed rounding errors or a remaining
    // overshoot.
    for (const Seconds time : {0.0s, 0.01s, 0.37s}) {
      auto& thing = layer().add<Node>();
      arrange(thing, {1120.4f, -3.3f}, {.scale = 0.01f, .rotation = 33.3f, .opacity = 7, .hidden = true});
      thing.run(
          ease(together(jumpTo(time, {0.1f, 763.49f}, 100), scaleTo(time, 1.1f), rotateTo(time, 720), fadeIn(time))));
      pass(0.4s);
      EXPECT_EQ(thing.position(), (Vec2{0.1f, 763.49f}));
      EXPECT_EQ(thing.scale(), Scale(1.1f));
      EXPECT_EQ(thing.rotation(), 720);
      EXPECT_EQ(thing.opacity(), 255);
      EXPECT_FALSE(thing.isRunning());
    }
  }
}

TEST_F(Actions, TakeTheWayThatTheirNamesSay) {
  // Back-out mirrors back-in, so -9.9 at 0.4 s becomes 100 + 9.9 at 0.6 s. In the last case the
  // first round reaches 100 and leaps to 200, so half a second later the second round is half way
  // back to 100, at 150.
  const struct {
    const char* name;
    Action action;
    Seconds after;
    float y;
  } cases[]{
      {"a jump on the spot hops", jumpTo(1s, {}, 80), 0.5s, 80},
      {"two jumps land half way", jumpBy(1s, {}, 80, 2), 0.5s, 0},
      {"back-in winds up", backIn(moveBy(1s, {0, 100})), 0.4s, -9.9f},
      {"back-out overshoots", backOut(moveBy(1s, {0, 100})), 0.6s, 109.9f},
      {"back-in-out winds up", backInOut(moveBy(1s, {0, 100})), 0.25s, -10},
      {"back-in-out overshoots", backInOut(moveBy(1s, {0, 100})), 0.75s, 110},
      {"elastic-out swings past", elasticOut(moveBy(1s, {0, 100}), 0.4), 0.2s, 125},
      {"an eased group overshoots", backOut(together(moveBy(1s, {0, 100}), fadeIn(1s))), 0.6s, 109.9f},
      {"a move-to reads its start each round", forever(moveTo(1s, {0, 100}), moveBy(0s, {0, 100})), 1.5s, 150},
  };
  for (const auto& [name, action, after, y] : cases) {
    auto& thing = layer().add<Node>();
    thing.run(action);
    pass(after);
    EXPECT_NEAR(thing.position().y, y, 0.1) << name;
  }
}

TEST_F(Actions, ARotationTo720Spins) {
  node.run(rotateTo(1s, 720));
  pass(0.75s);
  EXPECT_NEAR(node.rotation(), 540, 0.01);
}

// The steps may add up to slightly less or more than the wait. As opacity is cut to a whole
// number, progress just below 0 would read as 4.
TEST_F(Actions, AFadeNeverStepsBehindItsStart) {
  for (int tenths = 1; tenths <= 20; ++tenths) {
    node.setOpacity(5);
    node.run(wait(0.1s * tenths), fadeIn(1s));
    pass(0.1s * tenths);
    EXPECT_EQ(node.opacity(), 5) << tenths;
    node.stopActions();
  }
}

TEST_F(Actions, RepeatsCarryLeftoverTimeAndSkipNothing) {
  int rounds = 0;
  node.run(forever(moveBy(0.01s, {1, 0}), call([&] { ++rounds; })));
  auto& belt = layer().add<Node>();
  // A round lasts 0.6 s, so 60 s end a round at 980. The remaining 0.1 s covers 0.1 / 0.59 of the
  // 1180 to -200, which is 200, and leaves 780.
  belt.run(forever(moveTo(0.59s, {-200, 0}), hide(), moveTo(0.01s, {980, 0}), show()));
  pass(60s + 0.1s);
  EXPECT_EQ(rounds, 6010);
  EXPECT_NEAR(node.position().x, 6010, 0.01);
  EXPECT_NEAR(belt.position().x, 780, 0.01);
  EXPECT_TRUE(belt.isVisible());
}

TEST_F(Actions, ARepeatEndsAndHandsOn) {
  node.run(repeat(3, note("round"), wait(0.2s)), note("end"));
  pass(0.55s);
  EXPECT_EQ(heard(), "round round round");
  pass(0.05s);
  EXPECT_EQ(heard(), "end");
}

TEST_F(Actions, ACallbackMayStopAndStartActionsAnywhere) {
  auto& other = layer().add<Node>();
  other.run(wait(0.1s), note("stopped-other"));
  // Runs in the step in which other's wait ends too, but before other's turn, so its note must
  // stay unsaid.
  const auto meddle = [&] {
    node.stopActions();
    other.stopActions();
    for (int i = 0; i < 50; ++i) layer().add<Node>().run(hide());
    node.run(note("started"));
  };
  node.run(wait(0.1s), together(call(meddle), note("stopped-part")), note("stopped-leg"));
  pass(1s);
  EXPECT_EQ(heard(), "started");
}

TEST_F(Actions, ATaggedActionStopsAlone) {
  node.runTagged(this, note("tagged"));
  node.run(note("plain"));
  node.stopActions(this);
  director.step();
  EXPECT_EQ(heard(), "plain");
}

TEST_F(Actions, APauseFreezesLaterActionsTooAndDoesNotNest) {
  node.run(wait(0.5s), note("earlier"));
  node.pauseActions();
  node.pauseActions();
  node.run(moveTo(1s, {100, 0}));
  pass(2s);
  EXPECT_EQ(heard(), "");
  EXPECT_EQ(node.position(), Vec2{});
  // The move took its start at 0 when it was run, so it still adds its full 100 to this 7. One
  // resume undoes both pauses.
  node.setPosition({7, 0});
  node.resumeActions();
  pass(1s);
  EXPECT_EQ(heard(), "earlier");
  EXPECT_EQ(node.position(), (Vec2{107, 0}));
}

TEST_F(Actions, ABlinkEndsAsItBegan) {
  node.run(blink(1s, 2));
  pass(0.1s);
  EXPECT_FALSE(node.isVisible());
  pass(0.3s);
  EXPECT_TRUE(node.isVisible());
  pass(0.6s);
  EXPECT_TRUE(node.isVisible());
}

TEST_F(Actions, RunInTheSameOrderWhetherOrNotAnybodyDraws) {
  node.setZ(1);
  auto& lower = layer().add<Node>();
  const auto race = [&] {
    node.run(note("upper"));
    lower.run(note("lower"));
    director.step();
    return heard();
  };
  const std::string undrawn = race();
  director.draw();
  EXPECT_EQ(race(), undrawn);
}

}  // namespace
}  // namespace engine
