// Three turns of the wheel let the door down. At the first, four bats fly out.

#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

struct Bat {
  Seconds start;
  std::array<Vec2, 4> flight;
};

// Entry by entry these belong to castle.bats. Each flight takes four legs of 0.5 s, so the last
// bat, starting at 5 s, is gone at 7 s, which is when the second turn is awaited.
constexpr std::array<Bat, 4> bats{{
    {1s, {{{300, 833.8}, {230.4, 890.6}, {128.4, 965.4}, {62.4, 1200}}}},
    {2s, {{{561.6, 765.3}, {640.8, 837.4}, {724.8, 765.3}, {860, 814}}}},
    {3s, {{{292.8, 830.2}, {144, 765.3}, {60, 711.2}, {-90, 686}}}},
    {5s, {{{432, 833.8}, {616.8, 845.5}, {634.8, 927.5}, {860, 944.7}}}},
}};

constexpr Vec2 overWheel{91.2, 574.2};

// The two pictures run in opposite phase: for 0.25 s the first is shown and the second hidden,
// then the reverse. Flapping never ends, so the flight has to run as an action of its own beside
// it.
void Bat_Anim(const Bat& bat, const Sprites& wings) {
  wings[0].run(wait(bat.start), forever(showFor(0.25s), wait(0.25s)));
  wings[1].run(wait(bat.start), forever(hideFor(0.25s), wait(0.25s)));
  std::vector<Action> legs{wait(bat.start)};
  for (const Vec2 point : bat.flight) legs.push_back(moveTo(0.5s, point));
  wings.run(sequence(legs));
}

// One wheel serves all three taps: each handler is tied to its own step, and each but the last
// opens the next step after a wait.
class Wheel : public GateJob {
 public:
  explicit Wheel(Scenery& scenery) : GateJob(scenery) {
    room.onTap(Step::FirstTurnWaiting, castle.wheel, [this] {
      turn(0);
      freeBats();
      room.awaitTap(7s, Step::SecondTurnWaiting, overWheel);
    });
    room.onTap(Step::SecondTurnWaiting, castle.wheel, [this] {
      turn(1);
      room.schedule(room.rendomsound, 1s);
      room.awaitTap(1s, Step::ThirdTurnWaiting, overWheel);
    });
    room.onTap(Step::ThirdTurnWaiting, castle.wheel, [this] {
      turn(2);
      room.schedule(room.Etc_Method, 1s);
      handOver(1s);
    });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::FirstTurnWaiting, overWheel); }

 private:
  void turn(std::size_t stage) {
    play(knockSound);
    play("Wood_Rotate.mp3");
    castle.wheel.run(rotateBy(1s, 100));
    // The frame changes when the 1 s rotation ends. Turn 0 has no earlier frame to hide; turns 1
    // and 2 hide theirs at the moment the new one shows.
    castle.doorFrames[stage].run(showAfter(1s));
    if (stage > 0) castle.doorFrames[stage - 1].run(hideAfter(1s));
  }

  void freeBats() {
    // The doorway opens at 1 s, together with the first door frame and just as the first bat sets
    // off.
    Nodes{castle.doorway, castle.wallAroundDoorway, castle.torches}.run(showAfter(1s));
    room.playAfter(1s, "Cave_Birds.mp3");
    for (std::size_t index = 0; index < bats.size(); ++index) Bat_Anim(bats[index], castle.bats[index]);
    room.schedule(room.rendomsound, 6s);
  }

  const Castle& castle = scenery.castle;
};

}  // namespace

std::unique_ptr<Job> makeWheel(Scenery& scenery) { return std::make_unique<Wheel>(scenery); }

}  // namespace rooms::gate
