// Five leaves are plucked from the bird's feathers, one at a time, and the dust is brushed off.

#include "rooms/framework/drop_job.h"
#include "rooms/framework/rub_job.h"
#include "rooms/parrot/jobs.h"

namespace rooms::parrot {
namespace {

// pluckFrom is where the plucker's picture is sent, not where the burst appears: for the first
// leaf the burst lies 80.4 to the left and 101.91 below.
struct Leaf {
  Vec2 pluckFrom;
  Burst Leaf_Particle;
};

// In the order of the stand's leaves, since one index picks the entry here, the leaf's picture and
// its ring.
constexpr std::array<Leaf, 5> leaves{{
    {{342, 545.4}, celebration({261.6, 443.49}, 0.25)},
    {{510, 428.2}, celebration({436.8, 324.51}, 0.25)},
    {{472.8, 713}, celebration({393.6, 614.76}, 0.25)},
    {{555.6, 551.7}, celebration({476.4, 462.42}, 0.25)},
    {{381.6, 421.9}, celebration({298.8, 334.42}, 0.25)},
}};

constexpr Burst DustParticle_Method{
    .file = "Red_Leaves.plist", .at = {50, -40}, .z = 11, .secondFile = "broomDust15.plist"};

class Leaves : public ParrotJob {
 public:
  explicit Leaves(Scenery& scenery) : ParrotJob(scenery) {}

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    rings.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::PluckerWaiting, {162, 106.4}, {374.4, 640.9});
  }

 private:
  /// During the pull, the leaf that is seen is the one in the second plucker's picture.
  void pluck(const Leaf& leaf, Node& picture) {
    const Action pull = moveBy(1s, {50, -50});
    // The plucker's three pictures make the same trip and differ only in what shows: the second is
    // seen during the pull, the first before and after it, and the third is hidden from the pull
    // onwards.
    const auto trip = [&](const Action& whilePulling, const Action& afterwards) {
      return sequence(hopTo(leaf.pluckFrom), whilePulling, pull, afterwards, plucker.flyHome(), hide());
    };
    pluckers[0].run(trip(hide(), show()));
    pluckers[1].run(trip(show(), hide()));
    pluckers[2].run(trip(hide(), hide()));
    // Hidden at 0.5 s, the leaf makes the same pull unseen, so when it reappears at 1.5 s it falls
    // from where the plucker has carried it. The sound and the burst come at that moment too.
    picture.run(hideAfter(0.5s), pull, show(), moveBy(1s, {0, -800}));
    icon.run(showAfter(2.5s));
    room.playAfter(0.5s, "item_pick_up.mp3");
    room.playAfter(1.5s, "Leaf.mp3");
    room.schedule(leaf.Leaf_Particle, 1.5s);
    job.resumeAfter(2.5s);
  }

  void finish() {
    room.setStep(Step::LeavesPlucked);
    scenery.tray.goOut(2.6s, {icon});
    cueLoudToolChange(room);
    // pluck asks the job to resume at 2.5 s, so the step is set a second time just after that.
    room.stepAfter(2.6s, Step::LeavesPlucked);
    handOver(3.6s);
  }

  Sprites rings = room.rings(placesOf(scenery.stand.leaves));
  Sprite& icon = room.sprite("plucker_panelpck.png", offTray, onTray);
  // All three lie on the same spot, so that changing from one to another doesn't make the tool
  // jump.
  Sprites pluckers = room.family("plucker_0%dpck.png", Places(3, trayPlace), notYetHeld);
  Tool plucker{room,
               {.waiting = Step::PluckerWaiting,
                .held = pluckers[0],
                .icon = &icon,
                .home = trayPlace,
                .hitBox = {&room.hitBox(outOfReach, 1, hitBoxZ), {-60, -70}},
                .riders = {{&pluckers[1]}, {&pluckers[2]}}}};
  // Comes last because it is built from plucker and rings, which must exist by then.
  DropJob job{plucker, rings, [this](std::size_t index) { pluck(leaves[index], scenery.stand.leaves[index]); },
              [this] { finish(); }};
};

// Rubbing the dust fills the bar, and the full bar, not the look of the dust, ends the job.
class Dust : public ParrotJob {
 public:
  explicit Dust(Scenery& scenery) : ParrotJob(scenery) {
    brush.onDrag([this](const Touch&) { rub(brush, dust, 1, bar); });
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    scenery.barPlate.comeIn(delay);
    // From the brush's handle.
    room.awaitDrag(delay + 1s, Step::BrushWaiting, {255, 124}, {468, 321.8});
  }

 private:
  void finish() {
    brush.finish();
    // Takes off whatever dust still shows when the bar is full.
    dust.setOpacity(0);
    brush.putAway();
    // The brush, the tray and the bar all leave at 1 s, a second before the handover.
    brush.held().run(wait(1s), slideOut(toTheRight));
    scenery.tray.goOut(1s, {icon});
    scenery.barPlate.goOut(1s, bar);
    room.cueToolChange();
    handOver(2s);
  }

  Sprite& dust = scenery.stand.dust;
  Bar& bar = scenery.brushBar;
  Sprite& icon = room.sprite("dust_remove_brush_panelpck.png", offTray, onTray);
  Tool brush{room,
             {.waiting = Step::BrushWaiting,
              .held = room.sprite("dust_remove_brush1pck.png", trayPlace, notYetHeld),
              .icon = &icon,
              .home = trayPlace,
              .hitBox = {&room.hitBox(outOfReach, 1, hitBoxZ), {-60, 50}},
              .loop = onceWorking("clean_floor.mp3"),
              .dust = &DustParticle_Method,
              .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeLeaves(Scenery& scenery) { return std::make_unique<Leaves>(scenery); }
std::unique_ptr<Job> makeDust(Scenery& scenery) { return std::make_unique<Dust>(scenery); }

}  // namespace rooms::parrot
