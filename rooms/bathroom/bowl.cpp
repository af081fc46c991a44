// A tap opens the bowl. It is filled with water and strewn with rose petals.

#include "rooms/bathroom/jobs.h"
#include "rooms/framework/tool.h"

namespace rooms::bathroom {
namespace {

constexpr Burst Bowl_Particle = celebration({384, 111.8}, 0.5);
// Both jobs aim at this place in the bowl, but each makes its own hit box, because each retires
// its box once it is reached.
constexpr Vec2 zoneAt{408, 633.7};

const Places platePetalPlaces{{56.4, 122.6}, {126, 128.9},  {168, 113.6},  {74.4, 98.3},
                              {117.6, 96.5}, {153.6, 96.5}, {81.6, 116.3}, {136.8, 119}};

class Water : public BathJob {
 public:
  explicit Water(Scenery& scenery) : BathJob(scenery) {
    room.onTap(Step::BowlWaiting, scenery.table.dirtyBowl, [this] { open(); });
    tank.onReach(zone, [this] { pour(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::BowlWaiting, {470.4, 157.7}); }

 private:
  void open() {
    scenery.bowl.closeUp.openOnTap();
    scenery.tray.comeIn(0.5s, {tank.held()});
    room.playAfter(0.5s, whooshSound);
    room.awaitDrag(1.5s, Step::TankWaiting, {91.2, 128.9}, {384, 599.4});
  }

  // The stream shows from 0.5 s to 3.2 s, and the water grows from 0.5 s to 3.1 s, so the bowl is
  // full just before the pouring stops. The tank tips back, flies home and slides out by itself,
  // which is why the tray leaves with no sprites named.
  void pour() {
    retire(zone);
    tank.held().run(together(rotateTo(0.5s, 0), hopTo({566.4, 778.8})), wait(2.7s), rotateTo(0.01s, 20),
                    tank.flyHome(0.5s), slideOut(toTheLeft));
    stream.run(wait(0.5s), showFor(2.7s));
    room.playAfter(0.5s, "pour_water.mp3");
    scenery.bowl.water.run(wait(0.5s), scaleTo(2.6s, 1));
    scenery.tray.goOut(3.7s);
    room.schedule(room.Etc_Method, 3.5s);
    handOver(4.7s);
  }

  Sprite& zone = room.hitBox(zoneAt);
  // The tank starts 500 to the left of its home (103.2 - 500 = -396.8) and is drawn tilted by 20.
  // The tilt is taken off for pouring and put back before the flight home.
  Tool tank{room,
            {.waiting = Step::TankWaiting,
             .held = room.sprite("water_tankpck.png", {-396.8, 169.5}, {.z = toolZ, .rotation = 20}),
             .home = {103.2, 169.5},
             .onRelease = OnRelease::HintAgain}};
  Node& stream = room.hiddenEmitter("waterDrops_yiv1.plist", {504, 755.4}, toolZ);
};

// The close-up is still open from the water job. This job brings the plate, strews the petals and
// closes the bowl.
class Petals : public BathJob {
 public:
  explicit Petals(Scenery& scenery) : BathJob(scenery) {
    arrange(heap, toTheLeft, onTray);
    plate.returnWith(heap, {0, 0});
    plate.onReach(zone, [this] { strew(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {dish, heap});
    room.awaitDrag(delay + 1s, Step::PlateWaiting, {91.2, 128.9}, {387.6, 466});
  }

 private:
  // The dish and its heap, which moved as one under the finger, now get separate actions: the dish
  // tips and goes home while the heap slides off it.
  void strew() {
    retire(zone);
    room.schedule(ToolBack_Sound, 1s);
    dish.run(hopTo({613.2, 687.8}), rotateTo(1s, -45), rotateTo(0.01s, 0), plate.flyHome(0.5s), slideOut(toTheLeft));
    heap.run(hopTo({394.8, 589.5}), moveBy(1s, {-50, -50}));
    room.playAfter(0.5s, "throw.mp3");
    // The petals on the plate are gone at 1.5 s, and those in the bowl begin to show at that
    // moment, so the one set seems to become the other.
    petals.run(wait(0.5s), fadeOut(1s));
    scenery.bowl.petals.run(wait(1.5s), fadeIn(1s));
    scenery.tray.goOut(2s);
    // The bowls on the table are swapped at 1.5 s, while the close-up is still open. It begins to
    // close later, and the clean bowl is then in place.
    scenery.table.dirtyBowl.run(hideAfter(1.5s));
    scenery.table.cleanBowl.run(showAfter(1.5s));
    scenery.bowl.closeUp.closeAfter(3s, 4s);
    room.schedule(Bowl_Particle, 4s);
    room.schedule(room.Etc_Method, 1.5s);
    handOver(5s);
  }

  Sprite& zone = room.hitBox(zoneAt);
  Sprite& dish = room.sprite("platepck.png", {-279.2, 101}, {.z = toolZ, .anchor = {1, 0.5}});
  PropLayer& heap = room.add<PropLayer>();
  Sprites petals = heap.family("rose_plate_%dpck.png", platePetalPlaces, onTray);
  // The heap rides at {-220, -100} from the dish. With the dish at home that gives about {0, 0},
  // the place returnWith sends it to, so change both together. The heap must be declared above, as
  // its address is taken here.
  Tool plate{room,
             {.waiting = Step::PlateWaiting,
              .held = dish,
              .home = {220.8, 101},
              .riders = {{&heap, {-220, -100}}},
              .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeWater(Scenery& scenery) { return std::make_unique<Water>(scenery); }
std::unique_ptr<Job> makePetals(Scenery& scenery) { return std::make_unique<Petals>(scenery); }

}  // namespace rooms::bathroom
