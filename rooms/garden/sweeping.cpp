// The broom sweeps three patches of dust away, the rake gathers twelve leaves, and their pile goes into the dustbin.

#include "rooms/framework/rub_job.h"
#include "rooms/framework/trash_job.h"
#include "rooms/garden/jobs.h"

namespace rooms::garden {
namespace {

// Broom keeps a pointer to this, so it lives at namespace scope, where it outlasts the job.
constexpr Burst Broom_Dust = toolDust({-70, -160}, 2);
// Shared by the first hint and the repeated ones, so both start from the same grip.
constexpr Vec2 broomHandle{663, 236};
/// Where the finger puts the bristles on each heap, clear of the leaves.
constexpr std::array<Vec2, 3> bristlesOnHeap{{{300, 745}, {600, 560}, {170, 450}}};

class Sweeping : public GardenJob {
 public:
  explicit Sweeping(Scenery& scenery) : GardenJob(scenery) {
    whenFull(room, Dust_Bar, [this] { finish(); });
    // Letting go early brings the hint back, but only after a half-second pause that runs as part
    // of the broom's return.
    Broom.onLetGo([this] { Broom.whileReturning(room, sequence(wait(0.5s), call([this] { hintAgain(); }))); });
  }

  void arrive(Seconds delay) override {
    Broom.held().run(wait(delay), slideIn(toTheLeft));
    scenery.Bar_Back.comeIn(delay);
    Dust_Hand.run(showAfter(delay + 1s));
    // From the handle to where the bristles lie on the nearest heap.
    room.hint().dragAfter(delay + 1s, broomHandle, bristlesOnHeap[0]);
  }

 private:
  /// Once the broom is home again, the hint takes it to a heap that is still there.
  void hintAgain() {
    for (std::size_t heap = 0; heap < bristlesOnHeap.size(); ++heap) {
      // A heap counts as swept only when its patch lies exactly at parkingPlace. If patch 0 is
      // there and patch 1 is not, the hint goes to {600, 560}. With the three of them parked, no
      // hint is given.
      const bool swept = scenery.lawn.Dust_Patch[heap].position() == parkingPlace;
      if (!swept) return room.hint().dragAfter(0s, broomHandle, bristlesOnHeap[heap]);
    }
  }

  // Makes a new hit box when called, so it should run just once for a heap. The box is placed
  // where the patch lies at that moment, which is why this happens during construction, before a
  // patch has moved.
  RubJob::Spot spot(std::size_t index, Vec2 burstAt) {
    Sprite& patch = scenery.lawn.Dust_Patch[index];
    Sprite& Dust_Zone = room.hitBox(patch.position(), 4);
    return {Dust_Zone, spotless(burstAt, 0.5), &patch, &Dust_Hand[index]};
  }

  void finish() {
    sendOff(Broom);
    patches.clearSpots();
    retire(Dust_Hand);
    // The broom carries a dust burst of its own, which has to be cleared as well as the spots.
    Broom.clearDust();
    scenery.Bar_Back.goOut(1s, Dust_Bar);
    room.cueToolChange();
    handOver(2s);
  }

  Sprites Dust_Hand = room.handMarkers({{477.6, 674.3}, {694.8, 493.1}, {279.6, 461.5}});
  Bar& Dust_Bar = scenery.Bar_Back.addBar();
  Sprite& Broom_Hit = room.hitBox(hitBoxesWaitAt);
  Tool Broom{room,
             {.waiting = Step::BroomWaiting,
              .held = room.sprite("dust_broompck.png", {1163.6, 238.9}, {.z = toolZ, .anchor = {0.25, 0.8}}),
              .home = {663.6, 238.9},
              .hitBox = {&Broom_Hit, {35, -150}},
              .loop = onceWorking("clean_floor.mp3"),
              .dust = &Broom_Dust}};
  // Declared last, because spot() takes addresses from Dust_Hand and the job needs the broom and
  // the bar.
  RubJob patches{Broom, Dust_Bar, {spot(0, {393.6, 570.6}), spot(1, {652.8, 357}), spot(2, {202.8, 332.6})}};
};

// A leaf's opacity says whether the rake has had it.
constexpr int lying = 255;
// One step below full opacity cannot be told apart by eye, yet it marks the leaf as done without a
// separate list. This works as long as nothing else changes a leaf's opacity during the raking.
constexpr int raked = 254;

class Raking : public GardenJob {
 public:
  explicit Raking(Scenery& scenery) : GardenJob(scenery) {
    Rake.onDrag([this](const Touch&) { rakeOneLeaf(); });
    Rake.onLetGo([this] { Rake_Dust.hide(); });
    whenFull(room, Leaf_Bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    Rake.held().run(wait(delay), slideIn(toTheLeft));
    scenery.Bar_Back.comeIn(delay);
    // From the grip to where the head lies on the nearest leaf.
    room.awaitDrag(delay + 1s, Step::RakeWaiting, {672, 392}, {587.6, 733.5});
  }

 private:
  // Runs on a drag and takes at most one leaf each time, so leaves lying close together are
  // gathered over several drag events.
  void rakeOneLeaf() {
    // The dust follows the rake's tip even when no leaf is hit, so it is already in the right
    // place when it is shown.
    Rake_Dust.setPosition(Rake.tip().position());
    for (Sprite& leaf : scenery.lawn.Leaf) {
      // Without the opacity test, a leaf on its way to the pile could be touched again and fill
      // the bar twice.
      if (leaf.opacity() != lying || !Rake.touches(leaf)) continue;
      leaf.setOpacity(raked);
      leaf.run(moveTo(0.5s, Leaf_Pile_Zone.position()));
      Rake_Dust.show();
      Rake.loop().resume();
      // The .0 matters: whole-number division would give 8, and twelve leaves would then stop at
      // 96. As written, twelve steps of about 8.33 make 100.
      Leaf_Bar.raise(100.0 / 12);
      return room.endEvent();
    }
  }

  void finish() {
    sendOff(Rake);
    Rake_Dust.hide();
    // Swaps the twelve leaves for one pile sprite at the very point they were moving to, so the
    // next job has a single thing to drag.
    scenery.lawn.Leaf.setOpacity(0);
    scenery.lawn.Leaf_Pile.show();
    scenery.Bar_Back.goOut(0s, Leaf_Bar);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  // Taken from the pile sprite itself, so the leaves still gather in the right place if the pile
  // is moved in the scenery.
  Sprite& Leaf_Pile_Zone = room.hitBox(scenery.lawn.Leaf_Pile.position(), 0.25);
  Node& Rake_Dust = room.hiddenEmitter("dirtDust.plist", {319.1, -30});
  Bar& Leaf_Bar = scenery.Bar_Back.addBar();
  Rider Rake_Hit = broadHead(room);
  Tool Rake{room,
            {.waiting = Step::RakeWaiting,
             .held = room.sprite("Lil_clean89pck.png", {1163.6, 378.9}, {.z = toolZ, .anchor = {0.8, 0.8}}),
             .home = {663.6, 378.9},
             .hitBox = Rake_Hit,
             .loop = onceWorking("rake1.mp3")}};
};

// Here the held thing is no separate tool but the pile from the lawn, so its home is simply where
// it lies.
class LeafPile : public GardenJob {
 public:
  explicit LeafPile(Scenery& scenery) : GardenJob(scenery) {
    pile.onDrag([this](const Touch&) {
      // Touching the front half of the dustbin is enough; the pile need not be let go there.
      if (pile.touches(lawn.Dustbin_Front)) throwIn();
    });
  }

  void arrive(Seconds delay) override {
    dustbin.run(wait(delay), slideIn(toTheRight));
    room.awaitDrag(delay + 1s, Step::PileWaiting, lawn.Leaf_Pile.position(), {75.6, 126.2});
  }

 private:
  void throwIn() {
    pile.finish();
    // The pile is not a child of the dustbin, so it gets its own slide to the same side. The wait
    // of 0.3s after the toss leaves time for the landing.
    pile.held().run(tossTo({102, 73.9}), wait(0.3s), slideOut(toTheLeft));
    dustbin.run(rattleOnLanding(), slideOut(toTheLeft));
    cueToss(room);
    handOver(2.3s);
  }

  // Being const does not hinder the moves below: the single sprites are reference members, and
  // const does not reach through a reference. It comes first because the next two members read it.
  const Lawn& lawn = scenery.lawn;
  Nodes dustbin{lawn.Dustbin_Back, lawn.Dustbin_Front};
  Tool pile{room,
            {.waiting = Step::PileWaiting,
             .held = lawn.Leaf_Pile,
             .home = lawn.Leaf_Pile.position(),
             .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeSweeping(Scenery& scenery) { return std::make_unique<Sweeping>(scenery); }
std::unique_ptr<Job> makeRaking(Scenery& scenery) { return std::make_unique<Raking>(scenery); }
std::unique_ptr<Job> makeLeafPile(Scenery& scenery) { return std::make_unique<LeafPile>(scenery); }

}  // namespace rooms::garden
