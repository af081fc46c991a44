// The broom pushes twelve leaves off the right edge of the screen, a little at a time.

#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

constexpr Burst BroomParticle_Method = toolDust({-70, -160}, 2);

// A leaf's opacity says whether it can be pushed.
constexpr int lying = 255;
constexpr int sliding = 254;

class Leaves : public GateJob {
 public:
  explicit Leaves(Scenery& scenery) : GateJob(scenery) {
    broom.onDrag([this](const Touch&) { push(); });
    room.onProgress([this] { collect(); });
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    icon.run(wait(delay), slideIn(toTheLeft));
    scenery.barPlate.comeIn(delay);
    room.playAfter(delay, arrivalSound);
    // The hint starts on the broom's handle, not on the grass beside it, and ends with the bristles, far below the
    // finger, among the leaves.
    room.awaitDrag(delay + 1s, Step::BroomWaiting, {629.5, 116.1}, {325.6, 320});
  }

 private:
  void push() {
    for (Sprite& leaf : scenery.mess.leaves) {
      if (leaf.opacity() != lying || !broom.touches(leaf)) continue;
      leaf.setOpacity(sliding);
      leaf.run(moveBy(0.5s, {80, 0}), wait(0.5s), fadeTo(0.5s, lying));
    }
  }

  void collect() {
    for (Sprite& leaf : scenery.mess.leaves) {
      if (!leaf.meets(edge)) continue;
      leaf.setPosition({2000, 384});
      scenery.mess.dust.setOpacity(scenery.mess.dust.opacity() - 20);
      bar.raise(100.0 / 12);
    }
  }

  void finish() {
    broom.finish();
    broom.putAway();
    scenery.mess.dust.setOpacity(0);
    icon.run(wait(1s), slideOut(toTheRight));
    scenery.barPlate.goOut(0s, bar);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  Sprite& edge = room.hitBox({768, 512}, {1, 40});
  Bar& bar = scenery.barPlate.addBar();
  Sprite& icon = room.sprite("Broom_thumb5pck.png", {1150.4, 149}, onTray);
  Tool broom{room,
             {.waiting = Step::BroomWaiting,
              .held = room.sprite("Broom_Use5pck.png", {650.4, 149}, notYetHeld),
              .icon = &icon,
              .home = {650.4, 149},
              .hitBox = {&room.hitBox({3318, 795.04}, 1, hitBoxZ), {5, -140}},
              .loop = whileHeld("clean_floor.mp3"),
              .dust = &BroomParticle_Method}};
};

}  // namespace

std::unique_ptr<Job> makeLeaves(Scenery& scenery) { return std::make_unique<Leaves>(scenery); }

}  // namespace rooms::gate
