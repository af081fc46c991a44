// A tap opens the window. The spray wets its pane by itself, and the towel wipes the dust and the drops away.

#include "rooms/bathroom/jobs.h"
#include "rooms/framework/rub_job.h"

namespace rooms::bathroom {
namespace {

constexpr Cue Spray_Sound{"cleaningSpray.mp3"};
constexpr Vec2 hintFrom{91.2, 128.9};
constexpr Vec2 hintTo{387.6, 466};

// Only the tap and one drag are the child's; once the bottle reaches the target, wet() plays the
// whole spraying as a fixed timeline. Bottle, pressed bottle and mist are three nodes that keep
// together by running the same round.
class Spray : public BathJob {
 public:
  explicit Spray(Scenery& scenery) : BathJob(scenery) {
    room.onTap(Step::WindowWaiting, scenery.wall.window, [this] { open(); });
    spray.returnWith(pressed);
    spray.onReach(target, [this] { wet(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::WindowWaiting, {638.4, 706.7}); }

 private:
  void open() {
    scenery.window.closeUp.openOnTap();
    scenery.tray.comeIn(0.5s, {bottle});
    room.playAfter(0.5s, whooshSound);
    room.schedule(room.Etc_Method, 1s);
    room.awaitDrag(1.5s, Step::SprayWaiting, hintFrom, hintTo);
  }

  /// Two puffs high on the pane, two low, and home.
  Action round(Vec2 high, Vec2 low, const Action& puff) const {
    // Two puffs of a quarter second with a quarter second after each take 1s. With the 1s hop
    // between, the low puffs begin 2s after the high ones, which is the distance the sounds and
    // the drops in wet() keep.
    const Action puffs = repeat(2, puff, wait(0.25s));
    return sequence(hopTo(high), puffs, hopTo(low, 1s), puffs, spray.flyHome(0.5s));
  }

  void wet() {
    retire(target);
    // While the bottle is hidden for a quarter second, the pressed one shows for just as long at
    // the same spot, so they must have the same points and times. The mist's points lie 43.2 to
    // the left and about 87 higher.
    bottle.run(round({608.4, 602.1}, {602.4, 411}, hideFor(0.25s)), slideOut(toTheLeft));
    pressed.run(round({608.4, 602.1}, {602.4, 411}, showFor(0.25s)));
    mist.run(round({565.2, 689.6}, {559.2, 496.7}, showFor(0.25s)));
    // Sounds at 0.5s and, with its one repeat, at 2.5s, when the two groups of five drops start to
    // fade in.
    room.schedule(Spray_Sound, every(2s).repeats(1).firstAfter(0.5s));
    scenery.window.drops.slice(0, 5).run(wait(0.5s), fadeIn(1s));
    scenery.window.drops.slice(5, 5).run(wait(2.5s), fadeIn(1s));
    scenery.tray.goOut(4s);
    room.schedule(room.Etc_Method, 3.5s);
    handOver(5s);
  }

  Sprite& target = room.hitBox({394.8, 567.9});
  Node& mist = room.hiddenEmitter("cleaningSpray.plist", {399.6, 601.2}, toolZ);
  // Starts 500 to the left of the spray's home, at -384.8 against 115.2, while the pressed bottle
  // is placed at that home from the start.
  Sprite& bottle = room.sprite("cleaing_spray_1pck.png", {-384.8, 187.5}, onTray);
  Sprite& pressed = room.sprite("cleaing_spray_2pck.png", {115.2, 187.5}, notYetHeld);
  Tool spray{room,
             {.waiting = Step::SprayWaiting,
              .held = bottle,
              .home = {115.2, 187.5},
              .riders = {{&pressed}, {&mist, {-110, 60}}},
              .onRelease = OnRelease::HintAgain}};
};

// Each drag is passed to wipe(), which fades dust and drops and fills the bar; the full bar calls
// finish().
class Towel : public BathJob {
 public:
  explicit Towel(Scenery& scenery) : BathJob(scenery) {
    towel.onDrag([this](const Touch&) { wipe(); });
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    scenery.barPlate.comeIn(delay);
    room.awaitDrag(delay + 1s, Step::TowelWaiting, hintFrom, hintTo);
  }

 private:
  void wipe() {
    // A drag that does not count as a rub leaves the drops alone, so they fade in step with the
    // wiping: after 100 rubs a drop that began at 255 is at 155.
    if (!rub(towel, scenery.window.dust, 1, bar)) return;
    for (Sprite& drop : scenery.window.drops) drop.setOpacity(drop.opacity() - 1);
  }

  void finish() {
    towel.finish();
    // The bar decides when the wiping is done, so the last trace of dust is taken away here.
    scenery.window.dust.setOpacity(0);
    towel.putAway();
    scenery.tray.goOut(1s, {icon});
    scenery.barPlate.goOut(1s, bar);
    room.schedule(room.Etc_Method, 0.01s);
    handOver(2s);
  }

  Bar& bar = scenery.barPlate.addBar();
  Sprite& icon = room.sprite("towel_thumbpck.png", iconParkedAt, onTray);
  Tool towel{room,
             {.waiting = Step::TowelWaiting,
              .held = room.sprite("towel_yousepck.png", iconHome, notYetHeld),
              .icon = &icon,
              .home = iconHome,
              .hitBox = {&room.hitBox({3398.4, 549})},
              .loop = onceWorking("towel12.mp3"),
              .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeSpray(Scenery& scenery) { return std::make_unique<Spray>(scenery); }
std::unique_ptr<Job> makeTowel(Scenery& scenery) { return std::make_unique<Towel>(scenery); }

}  // namespace rooms::bathroom
