// The withered flower is pulled out of its pot, and one of five new ones is sown and watered.

#include <deque>

#include "rooms/balcony/card_row.h"
#include "rooms/balcony/jobs.h"

namespace rooms::balcony {
namespace {

// Both jobs put their ring here: the seed bag and then the can are brought to the same spot.
constexpr Vec2 soil{397.2, 340.7};
constexpr Vec2 canHome{657.6, 153.2};
constexpr Burst Flower_Particle = celebration({0, 0}, 0.5);

// Two taps open the pot and pull the old flower, and then one of five seed bags is dragged to the
// soil. The close-up is left open at the end, because Watering goes on in it and closes it.
class Seeds : public BalconyJob {
 public:
  explicit Seeds(Scenery& scenery) : BalconyJob(scenery) {
    room.onTap(Step::PotWaiting, scenery.terrace.witheredFlower, [this] {
      pot.closeUp.openOnTap();
      room.awaitTap(1.5s, Step::WeedWaiting, {348, 643.6});
    });
    room.onTap(Step::WeedWaiting, pot.witheredFlower, [this] { weed(); });
    for (std::size_t kind = 0; kind < bags.size(); ++kind) {
      offers.emplace_back(room, Offer::Setup{.waiting = Step::SeedsWaiting,
                                             .icon = row.pictures[kind],
                                             .held = bags[kind],
                                             .home = row.places()[kind],
                                             .moved = [this, kind] { carry(kind); }});
    }
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::PotWaiting, {718.8, 600.3}); }

 private:
  // The four turns add up to nothing: the flower stands at -10, 10, -10 and 0 degrees after each
  // quarter second, and then takes 1 s to jump out. It is gone at 2 s, so the cards can rise at
  // 2.1 s.
  void weed() {
    play(clickSound);
    play("trees_shake2kk.mp3");
    pot.witheredFlower.run(rotateBy(0.25s, -10), rotateBy(0.25s, 20), rotateBy(0.25s, -20), rotateBy(0.25s, 10),
                           jumpBy(1s, {100, -800}, 400), hide());
    row.rise(2.1s);
    room.schedule(ToolBack_Sound, row.whooshes(2.1s));
    ring.run(showAfter(3.5s));
    room.awaitDrag(3.5s, Step::SeedsWaiting, {105, 75}, {348, 314.6});
  }

  // The bag is not tested itself. A small hit box waits off to the side and is brought to the
  // bag's position on each move, so the middle of the bag has to reach the ring.
  void carry(std::size_t kind) {
    reach.setPosition(bags[kind].position());
    if (reach.meets(ring)) sow(kind);
  }

  // The kind picks the offer, the bag, the card picture and the flower both in the pot and on the
  // terrace, so those five families must keep the same order.
  void sow(std::size_t kind) {
    offers[kind].use();
    retire(ring);
    room.setStep(Step::Sowing);
    // Watering scales the whole family of flowers, so the four that were not sown are put aside
    // first.
    for (std::size_t other = 0; other < bags.size(); ++other) {
      if (other != kind) park(pot.flowers[other]);
    }
    // The bag arrives at 1 s, pours until 2 s while the seeds fall and fade in, and is home at
    // about 3 s. The card picture takes its place then, and the row sinks with it.
    bags[kind].run(together(jumpTo(1s, {558, 523.7}, 250), rotateBy(1s, -45)), wait(1s), rotateTo(0.01s, 0),
                   flyTo(1s, row.places()[kind]), hide());
    row.pictures[kind].run(showAfter(3s));
    falling.run(wait(1s), showFor(1s));
    room.playAfter(1s, "Seed.mp3");
    pot.seeds.run(wait(1s), fadeIn(1s));
    row.sink(3s);
    room.schedule(ToolBack_Sound, row.whooshes(3s));
    scenery.terrace.witheredFlower.hide();
    scenery.terrace.flowers[kind].show();
    room.schedule(room.Etc_Method, 2s);
    handOver(4.4s);
  }

  PotCloseUp& pot = scenery.pot;
  CardRow row{room, "seed_bag_thume_%dpck.png"};
  Sprites bags = room.family("seed_bag_%dpck.png", row.places(), notYetHeld);
  Node& falling = room.hiddenEmitter("sunor_Seed_Farming.plist", {464.4, 524.6}, toolZ);
  Sprite& ring = room.ring(soil);
  Sprite& reach = room.hitBox({3672, 512}, 5, toolZ);
  std::deque<Offer> offers;
};

// Seeds must have run before this: it leaves the close-up open, the seeds visible and one flower
// in place to grow.
class Watering : public BalconyJob {
 public:
  explicit Watering(Scenery& scenery) : BalconyJob(scenery) {
    can.onReach(ring, [this] { pour(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {can.held()});
    ring.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::CanWaiting, {674, 147}, {363.6, 315.5});
  }

 private:
  void pour() {
    retire(ring);
    scenery.pot.seeds.run(wait(0.5s), fadeOut(1s));
    can.held().run(together(rotateTo(0.5s, -20), hopTo({534, 509.3})), wait(2.7s), rotateTo(0.01s, 0),
                   can.flyHome(0.5s), slideOut(toTheRight));
    drops.run(wait(0.5s), showFor(2.7s));
    room.playAfter(0.5s, "pour_water.mp3");
    // The flowers start at scale 0. They grow from 0.7 s to 3.2 s, which is also when the water
    // stops, after 0.5 s and 2.7 s more.
    scenery.pot.flowers.run(wait(0.7s), scaleTo(2.5s, 1));
    scenery.tray.goOut(3.7s);
    scenery.pot.closeUp.closeAfter(5.2s);
    room.schedule(room.Etc_Method, 3.5s);
    room.schedule(Flower_Particle, 5.7s, scenery.terrace.flowers[0]);
    handOver(5.7s);
  }

  Sprite& ring = room.ring(soil);
  Tool can{room,
           {.waiting = Step::CanWaiting,
            .held = room.sprite("water_blowpck.png", canHome + toTheRight, onTray),
            .home = canHome,
            .onRelease = OnRelease::HintAgain}};
  Node& drops = room.hiddenEmitter("waterDrops_yiv1.plist", {468, 487.7}, toolZ);
};

}  // namespace

std::unique_ptr<Job> makeSeeds(Scenery& scenery) { return std::make_unique<Seeds>(scenery); }
std::unique_ptr<Job> makeWatering(Scenery& scenery) { return std::make_unique<Watering>(scenery); }

}  // namespace rooms::balcony
