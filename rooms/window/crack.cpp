// The crack in the wall, close up: the old tiles are hammered out, the hole is cemented and new tiles are set.

#include "rooms/window/jobs.h"

namespace rooms::window {
namespace {

constexpr Cue Hammer_Sound{"ice_ball_hammer.mp3"};
constexpr Burst Shovel_Particle1 = effect("Cement.plist", {386.4, 423.7}, toolZ);
// Has no place of its own; Tiles names the sprite it belongs to when it schedules the burst.
constexpr Burst CrackBg_Particle = celebration({}, 0.5);
constexpr Vec2 zoneAt{400.8, 490.4};
constexpr Vec2 hintEnd{362.4, 429.1};

// A tap opens the close-up, the hammer slides in, and its first contact with the ring starts
// strike(), which plays by itself until it hands over.
class Hammering : public WindowJob {
 public:
  explicit Hammering(Scenery& scenery) : WindowJob(scenery) {
    room.onTap(Step::CrackWaiting, scenery.house.Crack, [this] { open(); });
    hammer.onReach(Hammer_Ring, [this] { strike(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::CrackWaiting, {397.2, 183.9}); }

 private:
  void open() {
    scenery.crack.Crack_Popup.openOnTap();
    Hammer.run(wait(0.5s), slideIn(toTheRight));
    room.playAfter(0.5s, whooshSound);
    // Appears at 1.5 s, together with the drag hint, when the hammer is due to be used.
    Hammer_Ring.run(showAfter(1.5s));
    // The hint starts on the hammer's handle.
    room.awaitDrag(1.5s, Step::HammerWaiting, {365, 84}, {352.8, 382.2});
  }

  void strike() {
    const Sprites& stages = scenery.crack.Crack_Stage;
    retire(Hammer_Ring);
    // Each of the three strokes takes 0.5 s + 1 s = 1.5 s, the same beat as the hammer sound and
    // the changes of the wall below.
    Hammer.run(hopTo({268.8, 448.9}), repeat(3, rotateBy(0.5s, 45), rotateBy(1s, -45)), wait(0.5s), hammer.flyHome(),
               backOut(moveBy(1s, toTheLeft)));
    Tile_Shards.run(threeShowers(1s));
    room.schedule(Hammer_Sound, every(1.5s).repeats(2).firstAfter(1s));
    // The four stages replace one another without a gap: the first goes at 1 s, the second shows
    // until 2.5 s, the third until 4 s, and the last stays.
    stages[0].run(hideAfter(1s));
    stages[1].run(wait(1s), showFor(1.5s));
    stages[2].run(wait(2.5s), showFor(1.5s));
    stages[3].run(showAfter(4s));
    // The last stage and the old tiles are gone at 5.5 s, before the closing call at 6.5 s and the
    // handover at 7.5 s.
    Nodes{stages[3], scenery.crack.Old_Tiles}.run(wait(4.5s), fadeOut(1s));
    room.schedule(room.Etc_Method, 6.5s);
    handOver(7.5s);
  }

  Sprite& Hammer_Ring = room.ring({402, 421.9});
  Node& Tile_Shards = room.hiddenEmitter("Tiles_Break.plist", {405.6, 428.2}, toolZ);
  // Starts outside the left edge, 500 short of its home at x 340.8.
  Sprite& Hammer = room.sprite("Hammer1pck.png", {-159.2, 48.7}, {.z = toolZ, .anchor = {0.2, 0.2}});
  Sprite& Hammer_Hit = room.hitBox(hitBoxesWaitAt, 1, hitBoxZ);
  // Declared last because it takes the hammer and its hit box, which must be initialized first.
  Tool hammer{room,
              {.waiting = Step::HammerWaiting,
               .held = Hammer,
               .home = {340.8, 48.7},
               .hitBox = {&Hammer_Hit, {110, 90}},
               .onRelease = OnRelease::HintAgain}};
};

// Three drags to the same spot: the loaded trowel lays two coats, then the empty one smooths them.
// Both trowels belong to one kit, and the steps take turns showing one and hiding the other.
class Cement : public WindowJob {
 public:
  explicit Cement(Scenery& scenery) : WindowJob(scenery) {
    kit.empty().hide();
    loadedTrowel.returnWith(kit.empty());
    emptyTrowel.returnWith(kit.loaded());
    loadedTrowel.onReach(Cement_Zone[0], [this] { layFirstCoat(); });
    loadedTrowel.onReach(Cement_Zone[1], [this] { laySecondCoat(); });
    emptyTrowel.onReach(Cement_Zone[2], [this] { smooth(); });
  }

  void arrive(Seconds delay) override {
    kit.all().run(enter(delay));
    awaitTrowel(delay + 1s, Step::FirstCoatWaiting);
  }

 private:
  void awaitTrowel(Seconds delay, Step waiting) { room.awaitDrag(delay, waiting, {404.4, 137}, hintEnd); }

  /// The trowel tips its load into the hole and is back, empty, after three seconds.
  void layCoat(std::size_t index) {
    // Both trowels make the same trip at the same time and differ only in the swap, so where the
    // loaded one vanishes the empty one appears.
    const auto trip = [](const Action& swap) {
      return sequence(hopTo({427.2, 567.9}), rotateTo(0.5s, -30), swap, rotateTo(0.5s, 0), wait(0.5s),
                      CementKit::springHome());
    };
    retire(Cement_Zone[index]);
    kit.loaded().run(trip(hide()));
    kit.empty().run(trip(show()));
    // A fade of 0.01 s is in effect a switch, timed to the burst of cement at 1 s.
    coats[index].run(wait(1s), fadeIn(0.01s));
    room.schedule(Shovel_Particle1, 1s);
    room.schedule(room.Etc_Method, 2.5s);
  }

  void layFirstCoat() {
    layCoat(0);
    // Back home at 3 s the pictures change places again, so the trowel is full for the second
    // coat.
    kit.loaded().run(showAfter(3s));
    kit.empty().run(hideAfter(3s));
    room.schedule(Shovel_Sound, every(2s).repeats(1).firstAfter(1s));
    // The same tool serves a second step, so it has to be told to wait for that one.
    loadedTrowel.waitAt(Step::SecondCoatWaiting);
    awaitTrowel(3s, Step::SecondCoatWaiting);
  }

  void laySecondCoat() {
    layCoat(1);
    // The first coat goes at the moment the second appears, so only one is seen.
    coats[0].run(wait(1s), fadeOut(0.01s));
    room.schedule(Shovel_Sound, 1s);
    // Here the trowels don't swap back: the empty one stays in view, and it is the one that
    // emptyTrowel holds for the smoothing.
    awaitTrowel(3s, Step::SmoothingWaiting);
  }

  void smooth() {
    retire(Cement_Zone[2]);
    kit.empty().run(together(hopTo({465.6, 473.2}), rotateTo(0.5s, 25)), moveTo(0.5s, {315.6, 399.3}),
                    moveTo(0.5s, {418.8, 544.5}), moveTo(0.5s, {548.4, 386.7}), moveTo(0.5s, {592.8, 529.1}),
                    emptyTrowel.flyHome());
    room.playAfter(0.4s, "rubbing_cream.mp3");
    // The rough coat and the smooth one cross-fade between 1 s and 2 s, while the trowel is still
    // sweeping.
    coats[1].run(wait(1s), fadeOut(1s));
    coats[2].run(wait(1s), fadeIn(1s));
    room.schedule(room.Etc_Method, 3s);
    kit.all().run(leave(3.5s));
    handOver(4.5s);
  }

  const Sprites& coats = scenery.crack.Cement_Coat;
  // Three zones on one spot, one for each step, so retiring a zone leaves those of the later steps
  // in place.
  Sprites Cement_Zone = room.hitBoxes(Places(3, zoneAt), 1, hitBoxZ);
  CementKit kit{room};
  // The empty trowel rides along, so both are at the same place when layCoat sends them off
  // together.
  Tool loadedTrowel{room,
                    {.waiting = Step::FirstCoatWaiting,
                     .held = kit.loaded(),
                     .home = CementKit::home,
                     .riders = {{&kit.empty()}},
                     .onRelease = OnRelease::HintAgain}};
  Tool emptyTrowel{room,
                   {.waiting = Step::SmoothingWaiting,
                    .held = kit.empty(),
                    .home = CementKit::home,
                    .onRelease = OnRelease::HintAgain}};
};

class Tiles : public WindowJob {
 public:
  explicit Tiles(Scenery& scenery) : WindowJob(scenery) {
    tiles.onReach(Tiles_Zone, [this] { set(); });
  }

  void arrive(Seconds delay) override {
    Tiles_Icon.run(enter(delay));
    room.awaitDrag(delay + 1s, Step::TilesWaiting, {339.6, 74.8}, hintEnd);
  }

 private:
  void set() {
    Sprite& cement = scenery.crack.Cement_Coat[2];
    retire(Tiles_Zone);
    // The room's own crack goes while the close-up is still open, so it is no longer there when
    // the close-up closes.
    scenery.house.Crack.hide();
    // The flight takes 1 s, and at that moment the icon, the cement and Tiles_Layer all disappear
    // to the sound of the tiles.
    Tiles_Icon.run(together(hopTo(cement.position(), 1s), scaleTo(1s, 1.2)), hide());
    cement.run(wait(1s), fadeOut(0.01s));
    scenery.crack.Tiles_Layer.run(hideAfter(1s));
    room.schedule(Touchwood_Sound, 1s);
    room.schedule(room.Etc_Method, 1s);
    scenery.crack.Crack_Popup.closeAfter(2s);
    // Comes 0.5 s after the close-up starts to close. The crack is hidden by now and serves only
    // to mark the place.
    room.schedule(CrackBg_Particle, 2.5s, scenery.house.Crack);
    handOver(2.5s);
  }

  Sprite& Tiles_Zone = room.hitBox(zoneAt, 1, hitBoxZ);
  Sprite& Tiles_Icon = room.sprite("Tiles_thumbpck.png", {-222, 83.8}, onTray);
  Tool tiles{
      room,
      {.waiting = Step::TilesWaiting, .held = Tiles_Icon, .home = {378, 83.8}, .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeHammering(Scenery& scenery) { return std::make_unique<Hammering>(scenery); }
std::unique_ptr<Job> makeCement(Scenery& scenery) { return std::make_unique<Cement>(scenery); }
std::unique_ptr<Job> makeTiles(Scenery& scenery) { return std::make_unique<Tiles>(scenery); }

}  // namespace rooms::window
