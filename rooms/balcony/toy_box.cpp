// The toy box asks for five toys, one after the other, by showing a card of each.

#include <deque>

#include "rooms/balcony/jobs.h"

namespace rooms::balcony {
namespace {

// The place of a toy in the table below is also its index in the furniture's toys and cards and in
// carried, so all four must keep the same order.
struct Toy {
  Step waiting;
  Burst Obj_Particle;
};

constexpr std::array<Toy, 5> toys{{
    {Step::TeddyWaiting, attentionSparkle({259.2, 599.4})},
    {Step::BallWaiting, attentionSparkle({730.8, 357})},
    {Step::DrumWaiting, attentionSparkle({640.8, 449.8})},
    {Step::TrainWaiting, attentionSparkle({370.8, 348.8})},
    {Step::DuckWaiting, attentionSparkle({405.6, 610.3})},
}};

constexpr Burst Box_Particle = celebration({94.8, 444.4}, 0.25);

class ToyBox : public BalconyJob {
 public:
  explicit ToyBox(Scenery& scenery) : BalconyJob(scenery) {
    room.onTap(Step::ClosedBoxWaiting, furniture.closedBox, [this] { open(); });
    // Each toy is its own tool, with the place where it is drawn as its home. The handler keeps a
    // copy of the index, since the loop variable is gone by the time of a drag.
    for (std::size_t index = 0; index < toys.size(); ++index) {
      Sprite& toy = furniture.toys[index];
      carried.emplace_back(room, Tool::Setup{.waiting = toys[index].waiting, .held = toy, .home = toy.position()});
      carried.back().onDrag([this, index](const Touch&) {
        if (carried[index].touches(mouth)) pack(index);
      });
    }
    room.onTap(Step::OpenBoxWaiting, furniture.openBox, [this] { close(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::ClosedBoxWaiting, {94.8, 551.7}); }

 private:
  void open() {
    play(clickSound);
    play("maker_oven_open.mp3");
    furniture.closedBox.hide();
    furniture.openBox.show();
    furniture.cardPanel.run(fadeIn(1s));
    room.schedule(room.Etc_Method, 1s);
    askFor(0, 0s, 10s);
  }

  // The card waits out the delay and fades in for 1 s, and the drag is awaited at delay + 1s, when
  // the card is fully seen. The sparkle is a late reminder, first due after 10 s for the first toy
  // and 12 s for the others.
  void askFor(std::size_t index, Seconds delay, Seconds firstSparkle) {
    furniture.cards[index].run(wait(delay), fadeIn(1s));
    room.schedule(toys[index].Obj_Particle, every(10s).repeats(19).firstAfter(firstSparkle));
    // The hint takes each toy by its middle, where it is drawn.
    room.awaitDrag(delay + 1s, toys[index].waiting, furniture.toys[index].position(), {76.1, 431.6});
  }

  void pack(std::size_t index) {
    carried[index].finish();
    play("throw.mp3");
    // The toy hops and shrinks to nothing together in 1 s, and is then moved out of the way. The
    // sound and the burst are set for that same second.
    furniture.toys[index].run(together(hopTo({99.6, 444.4}, 1s), scaleTo(1s, 0)), moveTo(0.01s, parkingPlace));
    room.schedule(Touchwood_Sound, 1s);
    room.schedule(Box_Particle, 1s);
    room.schedule(room.Etc_Method, 2s);
    // The sparkle repeats by itself, so it has to be stopped here or it would go on marking a
    // place the toy has left.
    room.unschedule(toys[index].Obj_Particle);
    // With five toys, packing index 3 gives 4 < 5 and asks for the last one. Packing index 4 gives
    // 5 < 5, which fails, so the card and its panel fade and the open box waits for a tap.
    if (index + 1 < toys.size()) {
      furniture.cards[index].run(fadeOut(1s));
      askFor(index + 1, 1s, 12s);
    } else {
      Nodes{furniture.cards[index], furniture.cardPanel}.run(wait(1s), fadeOut(1s));
      room.awaitTap(2s, Step::OpenBoxWaiting, {96, 537.2});
    }
  }

  void close() {
    play(clickSound);
    play("door_close.mp3");
    furniture.closedBox.show();
    furniture.openBox.hide();
    room.schedule(room.Etc_Method, 1s);
    handOver(1s);
  }

  const Furniture& furniture = scenery.furniture;
  Sprite& mouth = room.hitBox({93.6, 430}, 1, toolZ);
  // A deque leaves its elements where they are when it grows at the end, so each tool keeps its
  // address while the rest are added.
  std::deque<Tool> carried;
};

}  // namespace

std::unique_ptr<Job> makeToyBox(Scenery& scenery) { return std::make_unique<ToyBox>(scenery); }

}  // namespace rooms::balcony
