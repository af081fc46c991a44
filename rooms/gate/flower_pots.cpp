// Seeds are sown in the two pots, and the wand makes them flower.

#include "rooms/framework/drop_job.h"
#include "rooms/gate/jobs.h"

namespace rooms::gate {
namespace {

// One row for each pot, shared by both jobs: the seeds use bagAt, the wand uses wandAt, and both
// end with the same burst.
struct Pot {
  Vec2 bagAt;
  Vec2 wandAt;
  Burst MatlaParticle;
};

// The right pot comes first. The rings, the seed and magic emitters and the castle's flowers are
// picked by the same index and must keep this order.
constexpr std::array<Pot, 2> pots{{
    {{618, 505.7}, {638.4, 477.7}, celebration({669.6, 444.4}, 0.5)},
    {{68.4, 495.8}, {70.8, 471.4}, celebration({110.4, 449.8}, 0.5)},
}};

const Places ringPlaces{{669.6, 427.27}, {110.4, 427.27}};

// The drop job calls sow with the index of the ring that was reached, and finish when the pots are
// done.
class Seeds : public GateJob {
 public:
  explicit Seeds(Scenery& scenery) : GateJob(scenery) {}

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    rings.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::SeedsWaiting, {592.8, 112.7}, {622.8, 390.3});
  }

 private:
  void sow(const Pot& pot, Node& falling) {
    // The bag is held at -55, so turning by 55 brings it to 0 over the pot. The turns are relative
    // and must cancel out, or the second pot would start at another angle.
    bag.held().run(together(hopTo(pot.bagAt), rotateBy(0.5s, 55)), wait(1s), rotateBy(0.01s, -55), bag.flyHome(),
                   hide());
    icon.run(showAfter(2.5s));
    falling.run(wait(0.5s), showFor(1s));
    room.playAfter(0.5s, "Seed.mp3");
    room.schedule(pot.MatlaParticle, 2.5s);
    job.resumeAfter(2.5s);
  }

  void finish() {
    room.setStep(Step::PotsSown);
    scenery.tray.goOut(2.6s, {icon});
    seeds.run(hideAfter(2.6s), moveTo(1s, {8000, 4000}));
    room.schedule(ToolBack_Sound, 2.6s);
    room.schedule(ToolCome_Sound, 3.6s);
    // The step was already set above. It is set again here because sow asks the job to resume at
    // 2.5s, and the finished step has to come after that.
    room.stepAfter(2.6s, Step::PotsSown);
    handOver(3.6s);
  }

  Sprites rings = room.rings(ringPlaces);
  Sprite& icon = room.sprite("seed_bag_Thumbpck.png", {1120.4, 149.63}, onTray);
  Tool bag{room,
           {.waiting = Step::SeedsWaiting,
            .held = room.sprite("seed_bag_Usepck.png", {620.4, 159.63}, {.z = toolZ, .rotation = -55, .hidden = true}),
            .icon = &icon,
            .home = {620.4, 149.63}}};
  Nodes seeds = room.hiddenEmitters("Seed_Particle.plist", {{670.8, 502.08}, {124.8, 490.37}}, toolZ);
  // Declared last, since it is built from the bag and the rings.
  DropJob job{bag, rings, [this](std::size_t index) { sow(pots[index], seeds[index]); }, [this] { finish(); }};
};

class Wand : public GateJob {
 public:
  explicit Wand(Scenery& scenery) : GateJob(scenery) {}

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    rings.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1.1s, Step::WandWaiting, {598.8, 110.9}, {634.8, 392.1});
  }

 private:
  void enchant(std::size_t index) {
    // The four moves add up to nothing: the wand draws a diamond in two seconds and is back where
    // it began.
    const Action wave =
        sequence(moveBy(0.5s, {-30, 30}), moveBy(0.5s, {30, 30}), moveBy(0.5s, {30, -30}), moveBy(0.5s, {-30, -30}));
    wand.held().run(hopTo(pots[index].wandAt), wave, wait(2s), wand.flyHome(), hide());
    icon.run(showAfter(5.5s));
    // Counting half a second for the hop, the wave ends at 2.5s. The magic then shows during the
    // wand's two-second wait, and the flowers start to grow at 4.5s, as the wand leaves. They are
    // full size at 5.5s, when the burst comes.
    magic[index].run(wait(2.5s), showFor(2s));
    scenery.castle.flowers[index].run(wait(4.5s), scaleTo(1s, 1));
    room.playAfter(0.5s, "magic_1.mp3");
    room.schedule(pots[index].MatlaParticle, 5.5s);
    job.resumeAfter(5.6s);
  }

  void finish() {
    room.setStep(Step::PotsInFlower);
    scenery.tray.goOut(5.5s, {icon});
    // Just after the resume that enchant schedules for 5.6s, so the finished step is set last.
    room.stepAfter(5.65s, Step::PotsInFlower);
    handOver(6.5s);
  }

  Sprites rings = room.rings(ringPlaces);
  Sprite& icon = room.sprite("Wand_thumbpck.png", {1120.4, 149.63}, onTray);
  Nodes magic = room.hiddenEmitters("Magic_Particle.plist", {{669.6, 506.59}, {104.4, 506.59}}, toolZ);
  Tool wand{room,
            {.waiting = Step::WandWaiting,
             .held = room.sprite("Wand_usepck.png", {620.4, 159.63}, notYetHeld),
             .icon = &icon,
             .home = {620.4, 149.63}}};
  DropJob job{wand, rings, [this](std::size_t index) { enchant(index); }, [this] { finish(); }};
};

}  // namespace

std::unique_ptr<Job> makeSeeds(Scenery& scenery) { return std::make_unique<Seeds>(scenery); }
std::unique_ptr<Job> makeWand(Scenery& scenery) { return std::make_unique<Wand>(scenery); }

}  // namespace rooms::gate
