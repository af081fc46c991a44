// A tap opens the pond, and a net pushes its algae back from ring to ring. Later, food is shaken into the clear water.

#include "rooms/garden/jobs.h"

namespace rooms::garden {
namespace {

// One index, stage, walks through the algae pictures and the rings together. The current ring is
// both the goal for the net and the gate that lets the next picture in.
class Algae : public GardenJob {
 public:
  explicit Algae(Scenery& scenery) : GardenJob(scenery) {
    room.onTap(Step::PondWaiting, scenery.lawn.Pond, [this] { open(); });
    Algae_Net.onDrag([this](const Touch&) {
      Node& ring = Algae_Ring[stage];
      // The next ring appears only a second after a skim. Until then it is invisible and this test
      // fails, so one long drag cannot run through several stages at once.
      if (ring.isVisible() && Algae_Net.touches(ring)) skim();
    });
  }

  void arrive(Seconds delay) override {
    room.stepAfter(delay, Step::PondWaiting);
    // The fingertip lands on the water, not on the reeds behind it.
    room.hint().tapAfter(delay + 0.1s, {640, 670});
  }

 private:
  // The net waits half a second for the close-up to open. The first ring and the drag hint then
  // share the 1.5-second mark, so the hint points at something that can be seen.
  void open() {
    scenery.pond.Pond_Popup.openOnTap();
    Algae_Net.held().run(wait(0.5s), slideIn(toTheLeft));
    Algae_Ring[0].run(showAfter(1.5s));
    room.schedule(ToolBack_Sound, 0.5s);
    // From the grip to where the hoop lies on the first ring, right of the fish.
    room.awaitDrag(1.5s, Step::AlgaeNetWaiting, {672, 392}, {600, 495});
  }

  void skim() {
    play("towel12.mp3");
    room.endEvent();
    Algae_Ring[stage].hide();
    stages[stage].run(fadeOut(1s));
    // Leaves before stage is raised, so finish() can still use it as an index. With five stages,
    // the fifth skim has stage 4, and 4 + 1 equals the size.
    if (stage + 1 == stages.size()) return finish();
    ++stage;
    Algae_Ring[stage].run(showAfter(1s));
    // The old picture fades out during the same second, so the algae seem to shrink back instead
    // of vanishing.
    stages[stage].run(fadeIn(1s));
    Algae_Net.loop().resume();
  }

  void finish() {
    sendOff(Algae_Net);
    stages[stage].run(moveBy(1s, {0, 300}));
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  // The scenery starts with picture 0 opaque and the others transparent, which matches stage 0
  // below.
  const Sprites& stages = scenery.pond.Algae;
  std::size_t stage = 0;
  // One ring for each algae picture; skim() uses the same index for both lists.
  Sprites Algae_Ring = room.rings({{373.2, 209.2}, {355.2, 348.9}, {372, 510.3}, {372, 665.3}, {364.8, 751.8}});
  // Must be built before Algae_Net, which takes it as its hit box.
  Rider Algae_Net_Hit = broadHead(room);
  Tool Algae_Net{room,
                 {.waiting = Step::AlgaeNetWaiting,
                  .held = room.sprite("Lil_cleanpck.png", {1163.6, 378.9}, {.z = toolZ, .anchor = {0.8, 0.8}}),
                  .home = {663.6, 378.9},
                  .hitBox = Algae_Net_Hit,
                  .loop = onceWorking("Fessa_p8_water_movement2.mp3")}};
};

class Feeding : public GardenJob {
 public:
  explicit Feeding(Scenery& scenery) : GardenJob(scenery) {
    Food_Zone.setRotation(35);
    Food_Box.onReach(Food_Zone, [this] { feed(); });
  }

  void arrive(Seconds delay) override {
    Food_Box.held().run(wait(delay), slideIn(toTheLeft));
    room.awaitDrag(delay + 1s, Step::FoodWaiting, {678, 605}, {292.8, 508.4});
  }

 private:
  void feed() {
    // Parking the zone first takes it out of the box's way, so the pouring that follows does not
    // reach it again.
    park(Food_Zone);
    // The box tips during the first half second and stays tipped for one more. The spray and the
    // sound start at 0.5s to match, and the spray stops at 1.5s as the box rights itself.
    Food_Box.held().run(pourAt({440.4, 708.5}, -45), Food_Box.flyHome(), slideOut(toTheRight));
    Food_Spray.run(wait(0.5s), showFor(1s));
    // The food is gone after 0.5 + 1 + 1 + 2 = 4.5 seconds, one second after the job hands over,
    // so its fading overlaps the start of what follows.
    scenery.pond.Food_Bit.run(wait(0.5s), fadeIn(1s), wait(1s), fadeOut(2s));
    room.playAfter(0.5s, "Seed.mp3");
    room.schedule(room.Etc_Method, 2s);
    handOver(3.5s);
  }

  Sprite& Food_Zone = room.hitBox({331.2, 546.3}, 3, toolZ);
  Tool Food_Box{room,
                {.waiting = Step::FoodWaiting,
                 .held = room.sprite("fishfood_boxpck.png", {1178, 613}, {.z = toolZ}),
                 .home = {678, 613},
                 .onRelease = OnRelease::HintAgain}};
  Node& Food_Spray = room.hiddenEmitter("sunor_Seed_Farming.plist", {378, 707.6}, toolZ);
};

}  // namespace

std::unique_ptr<Job> makeAlgae(Scenery& scenery) { return std::make_unique<Algae>(scenery); }
std::unique_ptr<Job> makeFeeding(Scenery& scenery) { return std::make_unique<Feeding>(scenery); }

}  // namespace rooms::garden
