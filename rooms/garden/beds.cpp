// Six beds are dug, sown and watered, each time in any order. Then their flowers grow while a clock runs.

#include "rooms/framework/drop_job.h"
#include "rooms/garden/jobs.h"

namespace rooms::garden {
namespace {

// The index is the bed throughout, in the tables below as in the lawn's holes and seeds: 0 to 2
// are the back row, 3 to 5 the front row. Reordering one table means reordering them all.
template <class Value>
using ForEachBed = std::array<Value, 6>;

// clang-format off
const Places ringPlaces{{153.6, 421}, {400.8, 455.2}, {632.4, 427.3}, {153.6, 301.1}, {410.4, 330.8}, {656.4, 308.3}};

constexpr ForEachBed<Burst> Shoveletc_Particle{
    celebration({151.2, 400.2}, 0.25), celebration({406.8, 437.2}, 0.25), celebration({628.8, 405.6}, 0.25),
    celebration({154.8, 270.4}, 0.25), celebration({409.2, 305.6}, 0.25), celebration({650.4, 281.2}, 0.25)};
// clang-format on

constexpr Vec2 parkedAt{-386, 114.5};
constexpr Vec2 home{114, 114.5};
/// Each hint starts where its tool is held, and ends with the tool on the middle bed of the front row.
constexpr Vec2 hintTo{384.5, 325.9};
constexpr Look vessel{.scale = 0.85, .z = toolZ};

/// The seed bag and the watering pot leave alike, and their sprays with them.
void putAway(const Tool& tool, const Nodes& sprays) {
  // Both callers change the step after the same 2.6 s, so the delays have to be altered together.
  tool.held().run(wait(2.6s), slideOut(toTheLeft));
  sprays.run(hideAfter(2.6s), moveTo(1s, {8000, 4000}));
}

// These places lie left of and above the rings, because the blade reaches right and down from the
// shovel's position. For bed 0 the shovel goes to {105.6, 454.3}, which puts the tip at {175.6,
// 394.3}, close to the ring at {153.6, 421}.
constexpr ForEachBed<Vec2> digAt{
    {{105.6, 454.3}, {362.4, 490.4}, {591.6, 461.5}, {120, 329}, {368.4, 359.7}, {610.8, 335.3}}};

constexpr Burst earth(Vec2 at) { return effect("dust.plist", at, 12); }

constexpr ForEachBed<Burst> Shovel_Particle{earth({147.6, 461.5}), earth({400.8, 507.5}), earth({630, 479.5}),
                                            earth({144, 332.6}),   earth({405.6, 365.1}), earth({642, 341.6})};

/// The shovel digs with the tip of its blade.
constexpr Vec2 bladeOffset{70, -60};
constexpr Look emptyShovel{.z = toolZ, .anchor = {0.4, 0.6}, .rotation = 25};
// Shares the anchor and the turn of the empty shovel, so that the picture does not jump when one
// takes the other's place.
constexpr Look loadedShovel{.z = toolZ, .anchor = emptyShovel.anchor, .rotation = emptyShovel.rotation, .hidden = true};

class Digging : public GardenJob {
 public:
  explicit Digging(Scenery& scenery) : GardenJob(scenery) { shovel.returnWith(Shovel_2); }

  void arrive(Seconds delay) override {
    Shovel.run(wait(delay), slideIn(toTheRight));
    Dig_Ring.run(showAfter(delay + 1s));
    // The hint ends where the shovel has to be for its blade to touch the middle bed of the front
    // row: {410.4, 330.8} less {70, -60} is {340.4, 390.8}.
    room.awaitDrag(delay + 1s, Step::ShovelWaiting, home, ringPlaces[4] - bladeOffset);
  }

 private:
  /// The empty and the loaded shovel make the same trip, and show in turn.
  static Action trip(std::size_t bed, const Action& loaded, const Action& emptied) {
    // The two moves by 30 cancel out, so the shovel lifts its load from the place it dug at. After
    // the hop the steps add up to 4.5 s, and the whole trip has to fit into the 5 s that dig
    // allows. The last turn restores the 25 degrees of emptyShovel for the next trip.
    return sequence(hopTo(digAt[bed]), moveBy(0.5s, {-30, 30}), moveBy(0.5s, {30, -30}), loaded, wait(0.5s),
                    moveBy(1s, {0, 100}), rotateTo(0.5s, 90), emptied, rotateTo(0.5s, 25), backOut(moveTo(1s, home)));
  }

  void dig(std::size_t bed) {
    Shovel.run(trip(bed, hide(), show()));
    Shovel_2.run(trip(bed, show(), hide()));
    // The hole and the particles follow the clock, not the trip, so a change to the trip's
    // durations has to be made here too.
    scenery.lawn.Hole[bed].run(showAfter(1.5s));
    room.schedule(Shovel_Sound, every(2s).repeats(1).firstAfter(1s));
    room.schedule(Shoveletc_Particle[bed], 2.5s);
    room.schedule(Shovel_Particle[bed], 3.5s);
    job.resumeAfter(5s);
  }

  void finish() {
    room.setStep(Step::BedsDug);
    // 5.1 s is just over the 5 s of a dig, so one begun at this moment has its time before both
    // shovels leave.
    Nodes{Shovel, Shovel_2}.run(wait(5.1s), slideOut(toTheLeft));
    room.schedule(room.Etc_Method, 4s);
    room.stepAfter(5.1s, Step::ShovelLeaving);
    handOver(6.1s);
  }

  Sprites Dig_Ring = room.rings(ringPlaces);
  Sprite& Shovel = room.sprite("handel_01pck.png", parkedAt, emptyShovel);
  Sprite& Shovel_2 = room.sprite("handel_02pck.png", home, loadedShovel);
  Sprite& Shovel_Hit = room.hitBox(hitBoxesWaitAt);
  Tool shovel{room,
              {.waiting = Step::ShovelWaiting,
               .held = Shovel,
               .home = home,
               .hitBox = {&Shovel_Hit, bladeOffset},
               .riders = {{&Shovel_2}}}};
  // Comes last because members are initialised in the order they are declared: the tool needs the
  // sprites, and the job needs the tool and the rings.
  DropJob job{shovel, Dig_Ring, [this](std::size_t bed) { dig(bed); }, [this] { finish(); }};
};

// The bag hangs to the right of its spray: for bed 0 it is at x 279.6, the spray at 202.8.
constexpr ForEachBed<Vec2> bagAt{
    {{279.6, 574.2}, {522, 602.1}, {751.2, 567.9}, {267.6, 448.9}, {532.8, 493.1}, {768, 459.7}}};
const Places sprayPlaces{{202.8, 569.7}, {446.4, 597.6}, {674.4, 565.2},
                         {190.8, 444.4}, {458.4, 489.5}, {692.4, 455.2}};

class Sowing : public GardenJob {
 public:
  explicit Sowing(Scenery& scenery) : GardenJob(scenery) {}

  void arrive(Seconds delay) override {
    Seed_Bag.held().run(wait(delay), slideIn(toTheRight));
    Sow_Ring.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::SeedsWaiting, home, hintTo);
  }

 private:
  void sow(std::size_t bed) {
    Seed_Bag.held().run(pourAt(bagAt[bed], -45), Seed_Bag.flyHome());
    Seed_Spray[bed].run(wait(0.5s), showFor(1s));
    // The seeds belong to the scenery and outlast this job: Watering fades the same ones out.
    scenery.lawn.Seed[bed].run(wait(1s), fadeIn(1s));
    room.playAfter(0.5s, "Seed.mp3");
    room.schedule(Shoveletc_Particle[bed], 2.5s);
    job.resumeAfter(2.5s);
  }

  void finish() {
    room.setStep(Step::BedsSown);
    putAway(Seed_Bag, Seed_Spray);
    room.schedule(room.Etc_Method, 2s);
    room.stepAfter(2.6s, Step::SeedsLeaving);
    handOver(3.6s);
  }

  Sprites Sow_Ring = room.rings(ringPlaces);
  Tool Seed_Bag{
      room, {.waiting = Step::SeedsWaiting, .held = room.sprite("seed_bag_1pck.png", parkedAt, vessel), .home = home}};
  Nodes Seed_Spray = room.hiddenEmitters("sunor_Seed_Farming.plist", sprayPlaces, toolZ);
  DropJob job{Seed_Bag, Sow_Ring, [this](std::size_t bed) { sow(bed); }, [this] { finish(); }};
};

// The pot hangs to the left of its water, the other side from the bag, so it tips the other way,
// by 20 instead of -45.
constexpr ForEachBed<Vec2> potAt{
    {{28.8, 574.2}, {302.4, 605.7}, {518.4, 576.9}, {46.8, 435.4}, {289.2, 474.1}, {530.4, 443.5}}};
constexpr ForEachBed<Vec2> waterAt{
    {{93.6, 552.6}, {364.8, 585.9}, {580.8, 554.4}, {112.8, 419.2}, {356.4, 449.8}, {594, 424.6}}};

class Watering : public GardenJob {
 public:
  explicit Watering(Scenery& scenery) : GardenJob(scenery) {}

  void arrive(Seconds delay) override {
    Water_Pot.held().run(wait(delay), slideIn(toTheRight));
    Water_Ring.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1.1s, Step::WaterWaiting, home, hintTo);
  }

 private:
  void water(std::size_t bed) {
    Water_Pot.held().run(pourAt(potAt[bed], 20), Water_Pot.flyHome(0.5s));
    // One emitter serves every bed, so it is moved before it shows. Its 1.5 s are over before the
    // job goes on at 2.5 s.
    Water_Drops.setPosition(waterAt[bed]);
    Water_Drops.run(wait(0.5s), showFor(1s));
    scenery.lawn.Seed[bed].run(wait(1s), fadeOut(1s));
    room.playAfter(0.5s, "pour_water2.mp3");
    room.schedule(Shoveletc_Particle[bed], 2.5s);
    job.resumeAfter(2.5s);
  }

  void growFlowers() {
    room.setStep(Step::BedsWatered);
    putAway(Water_Pot, {Water_Drops});
    room.stepAfter(2.6s, Step::FlowersGrowing);
    scenery.clock.runAfter(3.5s);
    // The flowers start with the clock at 3.5 s. The hand-over comes 9 s later, so with a longer
    // TimeLapse::duration they would still be growing then.
    scenery.lawn.Flower.run(wait(3.5s), scaleTo(TimeLapse::duration, 1));
    room.schedule(room.Etc_Method, 11.5s);
    handOver(12.5s);
  }

  Sprites Water_Ring = room.rings(ringPlaces);
  Tool Water_Pot{
      room,
      {.waiting = Step::WaterWaiting, .held = room.sprite("flower_water_potpck.png", parkedAt, vessel), .home = home}};
  Node& Water_Drops = room.hiddenEmitter("waterDrops_yiv200.plist", {504, 755.4}, toolZ);
  DropJob job{Water_Pot, Water_Ring, [this](std::size_t bed) { water(bed); }, [this] { growFlowers(); }};
};

}  // namespace

std::unique_ptr<Job> makeDigging(Scenery& scenery) { return std::make_unique<Digging>(scenery); }
std::unique_ptr<Job> makeSowing(Scenery& scenery) { return std::make_unique<Sowing>(scenery); }
std::unique_ptr<Job> makeWatering(Scenery& scenery) { return std::make_unique<Watering>(scenery); }

}  // namespace rooms::garden
