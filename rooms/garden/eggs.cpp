// A tap opens the bird house, and its three eggs are carried to a bowl. When the house is painted, they go back.

#include "rooms/garden/errands.h"
#include "rooms/garden/jobs.h"

namespace rooms::garden {
namespace {

// One entry per egg, with the same index as house.Egg. The third lies lowest in the bowl, and its
// higher global z puts it in front of the other two.
struct EggPlaces {
  Vec2 Egg_Bowl_Ring;
  Vec2 inBowl;
  int globalZInBowl;
  Vec2 Nest_Ring;
};

constexpr std::array<EggPlaces, 3> eggs{{
    {.Egg_Bowl_Ring = {700.8, 77.5}, .inBowl = {699.6, 150.5}, .globalZInBowl = 5, .Nest_Ring = {550.8, 219.9}},
    {.Egg_Bowl_Ring = {573.6, 69.4}, .inBowl = {570, 149.6}, .globalZInBowl = 5, .Nest_Ring = {386.4, 213.6}},
    {.Egg_Bowl_Ring = {638.4, 50.5}, .inBowl = {630, 112.7}, .globalZInBowl = 7, .Nest_Ring = {219.6, 229.9}},
}};

// EggsOut sends the nest, the bowl and the eggs off by this much and EggsBack brings them in by
// its negative, so they end where they were. Both have to use the same value.
constexpr Vec2 aside{800, 0};

// The eggs are stacked by global z, which outranks local z, so a ring needs one of its own to show
// over them.
Sprite& eggRing(PropLayer& room, Vec2 at) {
  Sprite& ring = room.ring(at, 0);
  ring.setGlobalZ(overTheEggs);
  return ring;
}

Nodes nest(const BirdHouseCloseUp& house) { return {house.Nest_Back, house.Nest_Front}; }
Nodes bowl(const BirdHouseCloseUp& house) { return {house.Egg_Bowl_Back, house.Egg_Bowl_Front}; }

class EggsOut : public GardenJob {
 public:
  explicit EggsOut(Scenery& scenery) : GardenJob(scenery) {
    room.onTap(Step::BirdHouseWaiting, scenery.lawn.Bird_House, [this] { open(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::BirdHouseWaiting, {134.4, 797.9}); }

 private:
  Errands::Errand errand(std::size_t egg) {
    return {house.Egg[egg], eggRing(room, eggs[egg].Egg_Bowl_Ring), house.Egg[egg].position()};
  }

  void open() {
    house.Bird_House_Popup.openOnTap();
    Nodes{house.Apple_Bin_Back, house.Apple_Bin_Front}.run(showAfter(0.5s));
    bowl(house).run(showAfter(0.5s), slideIn(toTheLeft));
    room.schedule(ToolBack_Sound, 0.5s);
    room.hint().pointer().setGlobalZ(overTheEggs);
    room.awaitDrag(1.5s, Step::EggsGoingOut, house.Egg[0].position(), eggs[0].Egg_Bowl_Ring);
  }

  void layInBowl(std::size_t egg) {
    house.Egg[egg].setGlobalZ(eggs[egg].globalZInBowl);
    house.Egg[egg].run(together(hopTo(eggs[egg].inBowl, 1s), scaleTo(1s, 0.7)));
    room.schedule(Touchwood_Sound, 1s);
    room.schedule(room.Etc_Method, 1s);
  }

  // Undoes the pick-up: the egg drops from 7 to 1, and the nest's front at 2 covers it again.
  void sinkIntoNest(std::size_t egg) {
    house.Egg[egg].setGlobalZ(1);
    for (Node& node : Nodes{house.Nest_Front, house.Egg_Bowl_Back, house.Egg_Bowl_Front}) node.setGlobalZ(2);
  }

  void finish() {
    room.setStep(Step::EggsInBowl);
    bowl(house).run(wait(1s), slideOut(aside));
    // Bowl and eggs are separate nodes, so only the same wait and the same slide keep the eggs in
    // the bowl.
    house.Egg.run(wait(1s), slideOut(aside));
    nest(house).run(wait(2s), slideOut(aside));
    room.schedule(room.Etc_Method, 1s);
    handOver(3s);
  }

  // Declared before errands, whose initialiser calls errand() and reads the eggs through this
  // reference.
  const BirdHouseCloseUp& house = scenery.house;
  Errands errands{room,
                  {.waiting = Step::EggsGoingOut,
                   .errands = {errand(0), errand(1), errand(2)},
                   .pickedUp = [this](std::size_t egg) { house.Egg[egg].setGlobalZ(7); },
                   .arrived = [this](std::size_t egg) { layInBowl(egg); },
                   .returned = [this](std::size_t egg) { sinkIntoNest(egg); },
                   .hintsAgain = true,
                   .done = [this] { finish(); }}};
};

class EggsBack : public GardenJob {
 public:
  explicit EggsBack(Scenery& scenery) : GardenJob(scenery) {}

  void arrive(Seconds delay) override {
    nest(house).run(wait(delay), slideIn(-aside));
    bowl(house).run(wait(delay + 1s), slideIn(-aside));
    house.Egg.run(wait(delay + 1s), slideIn(-aside));
    Nest_Ring[2].run(showAfter(delay + 2s));
    // The front egg is taken first.
    room.awaitDrag(delay + 2s, Step::EggsGoingBack, eggs[2].inBowl, {178.8, 221.7});
  }

 private:
  /// The last egg lies in front in the bowl, so its errand is the first.
  static std::size_t eggOf(std::size_t errand) { return eggs.size() - 1 - errand; }

  Errands::Errand errand(std::size_t egg) const { return {house.Egg[egg], Nest_Ring[egg], eggs[egg].inBowl}; }

  void layInNest(std::size_t egg) {
    house.Egg[egg].run(together(hopTo(inNest[egg], 1s), scaleTo(1s, 1)));
    // The new order waits for the hop to end, so the egg keeps the 8 of its pick-up while it flies
    // and only then sinks to 1, behind the nest's front.
    room.after(1s, [this, egg] {
      house.Egg[egg].setGlobalZ(1);
      house.Nest_Front.setGlobalZ(8);
      house.Egg_Bowl_Back.setGlobalZ(9);
      house.Egg_Bowl_Front.setGlobalZ(10);
    });
    room.schedule(Touchwood_Sound, 1s);
    room.schedule(room.rendomsound, 1s);
  }

  // Puts the egg that was let go back from 8 to its place in the bowl. Eggs already in the nest
  // are raised too, from 1 to 5 or 7, but stay behind the nest's front, which layInNest has set to
  // 8.
  void restack() const {
    for (std::size_t egg = 0; egg < eggs.size(); ++egg) house.Egg[egg].setGlobalZ(eggs[egg].globalZInBowl);
  }

  /// Behind the close-up, the garden's bird house takes the coat that the close-up shows.
  void paintTheGardensBirdHouse() const {
    const Sprites& coats = house.Painted_House.finished;
    for (std::size_t coat = 0; coat < coats.size(); ++coat) {
      if (!coats[coat].isVisible()) continue;
      // The pictures count from 1, so coat 0 gives bg_bird_house_01pck.png. With no coat visible
      // the house keeps its picture; with several, the last one wins.
      scenery.lawn.Bird_House.setPicture(numbered("bg_bird_house_0%dpck.png", static_cast<int>(coat) + 1));
    }
  }

  void finish() {
    room.setStep(Step::EggsInNest);
    bowl(house).run(wait(1s), slideOut(aside));
    paintTheGardensBirdHouse();
    house.Bird_House_Popup.closeAfter(2.5s);
    room.schedule(room.Etc_Method, 1s);
    handOver(3s);
  }

  const BirdHouseCloseUp& house = scenery.house;
  // Read when the job is built, so that has to happen while the eggs still lie in the nest, before
  // EggsOut moves them.
  const Places inNest{house.Egg[0].position(), house.Egg[1].position(), house.Egg[2].position()};
  Sprites Nest_Ring{eggRing(room, eggs[0].Nest_Ring), eggRing(room, eggs[1].Nest_Ring),
                    eggRing(room, eggs[2].Nest_Ring)};
  // The handlers get the place in this list, not the egg: index 0 is errand(2), and eggOf(0) gives
  // 3 - 1 - 0 = 2. If the list's order changes, eggOf has to change with it.
  Errands errands{room,
                  {.waiting = Step::EggsGoingBack,
                   .errands = {errand(2), errand(1), errand(0)},
                   .pickedUp = [this](std::size_t index) { house.Egg[eggOf(index)].setGlobalZ(8); },
                   .arrived = [this](std::size_t index) { layInNest(eggOf(index)); },
                   .returned = [this](std::size_t) { restack(); },
                   .hintsAgain = true,
                   .done = [this] { finish(); }}};
};

}  // namespace

std::unique_ptr<Job> makeEggsOut(Scenery& scenery) { return std::make_unique<EggsOut>(scenery); }
std::unique_ptr<Job> makeEggsBack(Scenery& scenery) { return std::make_unique<EggsBack>(scenery); }

}  // namespace rooms::garden
