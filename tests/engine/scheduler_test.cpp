/*
 * Schedules callbacks on the layer and checks in which steps, and in what order, they run. Most
 * tests use the fixture's tick, which records the current step number while a loop plays the 60
 * steps of a second. The same callback object serves to schedule, query and cancel.
 */
#include "tests/engine/stage.h"

namespace engine {
namespace {

class Scheduling : public Stage {
 protected:
  /// The steps, counted from 1, in which `tick` runs during the coming second.
  std::vector<int> ticksOfASecond() {
    ticks.clear();
    // Counts in the member, not in a local variable, because tick reads it while the step runs.
    for (step = 1; step <= 60; ++step) director.step();
    return ticks;
  }

  int step = 0;
  std::vector<int> ticks;
  const Callback tick = [this] { ticks.push_back(step); };
};

TEST_F(Scheduling, RunsAsTheTimingSays) {
  // repeats counts the runs after the first, so repeats(2) gives three. In the last case the runs
  // are due at 0.01 to 0.05 s and steps end at about 0.017, 0.033 and 0.05 s, hence 1, 2, 2, 3, 3.
  const std::pair<Timing, std::vector<int>> cases[]{
      {0.5s, {30}},
      {0.01s, {1}},
      {every(0.4s), {24, 48}},
      {every(0.1s).repeats(2), {6, 12, 18}},
      {every(0.2s).repeats(1).firstAfter(0.5s), {30, 42}},
      {every(0.01s).repeats(4), {1, 2, 2, 3, 3}},
  };
  for (const auto& [timing, steps] : cases) {
    // Replaces the timing of the case before, which matters after every(0.4s), as that one would
    // go on without end.
    layer().schedule(tick, timing);
    EXPECT_EQ(ticksOfASecond(), steps);
  }
}

TEST_F(Scheduling, APendingCallbackIsRearmedButDelaysAreIndependent) {
  layer().schedule(tick, 0.5s);
  layer().after(0.5s, tick);
  pass(0.4s);
  layer().schedule(tick, 0.5s);
  layer().after(0.2s, tick);
  // The first delay has 0.1 s left, which is 6 steps, and the second takes 12. The scheduled tick
  // counts its 0.5 s anew and runs at 30.
  EXPECT_EQ(ticksOfASecond(), (std::vector{6, 12, 30}));
}

TEST_F(Scheduling, TellsHowLongAPendingCallbackStillWaits) {
  EXPECT_EQ(layer().dueIn(tick), std::nullopt);
  layer().schedule(tick, every(0.5s).repeats(1).firstAfter(1s));
  pass(0.25s);
  EXPECT_NEAR(layer().dueIn(tick)->count(), 0.75, 1e-9);
  pass(1s);
  // 1.25 s have passed. The first run was at 1 s and the second is due at 1.5 s.
  EXPECT_NEAR(layer().dueIn(tick)->count(), 0.25, 1e-9);
  layer().unschedule(tick);
  EXPECT_EQ(layer().dueIn(tick), std::nullopt);
}

TEST_F(Scheduling, ACallbackMayCancelOrRearmItself) {
  const Callback restless = [&] {
    tick();
    if (ticks.size() == 1) layer().schedule(restless, every(0.2s));
    if (ticks.size() == 3) layer().unschedule(restless);
  };
  layer().schedule(restless, every(0.1s));
  // The first run changes the pace from 6 steps to 12, and the third cancels what would have
  // followed at 42.
  EXPECT_EQ(ticksOfASecond(), (std::vector{6, 18, 30}));
}

TEST_F(Scheduling, WhatIsDueFirstRunsFirstWithinAStep) {
  const Callback later = [this] { say("later"); };
  const Callback sooner = [this] { say("sooner"); };
  // Both fall due within the first step, and the one scheduled first is due last.
  layer().schedule(later, 0.015s);
  layer().schedule(sooner, 0.01s);
  director.step();
  EXPECT_EQ(heard(), "sooner later");
}

TEST_F(Scheduling, ATimerSetByAnActionKeepsPaceWithAnActionStartedBesideIt) {
  auto& node = layer().add<Node>();
  // Both last 0.5 s from the same moment, so the move must be over when this runs. Had it begun a
  // step late, the word would be "early".
  const Callback arrived = [&] { say(node.isRunning() ? "early" : "arrived"); };
  layer().after(0.1s, [&] {
    node.run(moveBy(0.5s, {100, 0}));
    layer().schedule(arrived, 0.5s);
  });
  pass(0.6s);
  EXPECT_EQ(heard(), "arrived");
}

}  // namespace
}  // namespace engine
