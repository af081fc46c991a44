// The cage is sponged until it is all foam, with the bird inside, and then rinsed.

#include "rooms/parrot/jobs.h"

namespace rooms::parrot {
namespace {

constexpr Vec2 jetHome{308.4, 181.18};
constexpr Vec2 hitBoxAt{518.4, 612.48};
constexpr Vec2 overBird{342, 705.8};

class Sponge : public ParrotJob {
 public:
  // The members below are already built when this body runs. It ties them together: the lather
  // shows while the sponge is held, the sponge raises the foam against foamBar, and the full bar
  // calls finish().
  explicit Sponge(Scenery& scenery) : ParrotJob(scenery) {
    sponge.showWhileHeld(lather, besideIcon);
    cage.foam.raiseWith(sponge, scenery.foamBar);
    whenFull(room, scenery.foamBar, [this] { finish(); });
  }

  // The hint starts a second after the tray and the bar have been sent in, so the hand doesn't
  // point at an empty place.
  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    scenery.barPlate.comeIn(delay);
    room.hint().dragAfter(delay + 1s, {148.8, 168.56}, overBird);
  }

 private:
  void finish() {
    sponge.finish();
    cage.foam.wobbleInStep();
    // The dust vanishes while the foam covers the cage, so the change goes unnoticed and rinsing
    // uncovers a cage without dust.
    cage.dust.setOpacity(0);
    startDripping(cage.drops);
    sponge.putAway();
    // The lather has a flight of its own back to the sponge's home, and is hidden only on arrival.
    lather.run(flyTo(1s, besideIcon), hide());
    scenery.tray.goOut(1s, {icon, sponge.held()});
    scenery.barPlate.goOut(1s, scenery.foamBar);
    room.schedule(room.Etc_Method, 1s);
    // The 1 s flight above is over before the next job takes its turn.
    handOver(2s);
  }

  const Cage& cage = scenery.cage;
  Sprite& icon = room.sprite("sponge_panelpck.png", offTray, onTray);
  Node& lather = room.hiddenEmitter("BrushBubblek.plist", besideIcon, toolZ);
  // Declared after the icon and the lather because its initialiser refers to both, and members are
  // built in order of declaration.
  Tool sponge{room,
              {.waiting = Step::SpongeWaiting,
               .held = room.sprite("spongepck.png", besideIcon, notYetHeld),
               .icon = &icon,
               .home = besideIcon,
               .hitBox = {&room.hitBox(hitBoxAt, 2, hitBoxZ)},
               .riders = {{&lather}},
               .loop = onceWorking("soap_rubbing_new.mp3"),
               .onRelease = OnRelease::HintAgain}};
};

class Pipe : public ParrotJob {
 public:
  explicit Pipe(Scenery& scenery) : ParrotJob(scenery) {
    pipe.showWhileHeld(jet, jetHome);
    scenery.cage.foam.rinseWith(pipe, scenery.rinseBar);
    whenFull(room, scenery.rinseBar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    scenery.barPlate.comeIn(delay);
    // From the hose's bottom coil.
    room.awaitDrag(delay + 1s, Step::PipeWaiting, {150, 104}, overBird);
  }

 private:
  void finish() {
    pipe.finish();
    // The full bar ends the rinsing, not a count of bubbles, so the ones still there are popped
    // here.
    scenery.cage.foam.popAll();
    pipe.putAway();
    // The jet returns to jetHome, the place it was created at, and not to besideIcon like the
    // hose.
    jet.run(flyTo(1s, jetHome), hide());
    scenery.tray.goOut(1s, {icon, jet});
    scenery.barPlate.goOut(1s, scenery.rinseBar);
    room.schedule(room.Etc_Method, 1s);
    handOver(2s);
  }

  Sprite& icon = room.sprite("pipe_Thumbpck.png", offTray, onTray);
  // The anchor lies near a corner of the picture, at 0.85 and 0.92 of its size, so the hose's
  // position means that point and not its middle.
  Sprite& hose =
      room.sprite("pipe_usepck.png", besideIcon, {.z = toolZ, .anchor = {0.85, 0.92}, .flipped = true, .hidden = true});
  Node& jet = room.hiddenEmitter("FirePipe121.plist", jetHome, toolZ);
  Tool pipe{room,
            {.waiting = Step::PipeWaiting,
             .held = hose,
             .icon = &icon,
             .home = besideIcon,
             .hitBox = {&room.hitBox(hitBoxAt, 2, hitBoxZ), {150, 150}},
             .riders = {{&jet, {55, 68}}},
             .loop = whileHeld("pour_water.mp3"),
             .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeSponge(Scenery& scenery) { return std::make_unique<Sponge>(scenery); }
std::unique_ptr<Job> makePipe(Scenery& scenery) { return std::make_unique<Pipe>(scenery); }

}  // namespace rooms::parrot
