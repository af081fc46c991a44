// A tap opens the tub. The plug comes out, the vine that blocks the drain goes in the bin, two stains are scrubbed off,
// and the plug goes back.

#include "rooms/bathroom/jobs.h"
#include "rooms/framework/rub_job.h"

namespace rooms::bathroom {
namespace {

constexpr Burst Tub_Particle = celebration({384, 215.4});
// Where the finger end of the plucker goes, not its tips: with pluckerTips added, the tips come to
// {416.6, 526.5}, close to the ring around the vine.
constexpr Vec2 overTheDrain{459.6, 571.5};
constexpr Vec2 vineHome{411.6, 521};
/// The plucker's tips lie below and left of the finger.
constexpr Vec2 pluckerTips{-43, -45};

// Runs as a chain in which each method opens the way for the next: open() awaits the tap on the
// plug, pullPlug() the drag of the plucker, pluck() the drag of the vine to the bin, and
// throwAway() hands over. Two tools share the work, the open plucker up to the vine and the closed
// one from there to the bin.
class Drain : public BathJob {
 public:
  explicit Drain(Scenery& scenery) : BathJob(scenery) {
    room.onTap(Step::TubWaiting, scenery.fittings.dirtyWater, [this] { open(); });
    room.onTap(Step::OldPlugWaiting, scenery.tub.plug, [this] { pullPlug(); });
    plucker.onReach(ring, [this] { pluck(); });
    // The vine is a sprite of its own beside the closed plucker, so it needs its own place to go
    // back to when the child lets go short of the bin.
    fullPlucker.returnWith(vine, vineHome);
    fullPlucker.onReach(binFront, [this] { throwAway(); });
  }

  void arrive(Seconds delay) override { room.awaitTap(delay, Step::TubWaiting, {400.8, 326.3}); }

 private:
  void open() {
    scenery.tub.closeUp.openOnTap();
    room.awaitTap(1s, Step::OldPlugWaiting, {406.6, 593.1});
  }

  void pullPlug() {
    play(clickSound);
    play(whooshSound);
    // Lifts the plug above whatever has a lower global z, so that it is not covered on its way
    // out.
    scenery.tub.plug.setGlobalZ(2);
    // Two full turns in a second, while the jump carries the plug up and then far below where it
    // lay. It is hidden only when the longer of the two, the turning, is over.
    scenery.tub.plug.run(together(rotateBy(1s, 720), jumpBy(0.5s, {100, -800}, 400)), hide());
    // The tray tells when the icon can be reached, and the ring and the hint both wait for that
    // moment.
    const Seconds inReach = scenery.tray.comeIn(1s, {icon});
    ring.run(showAfter(inReach));
    room.schedule(room.rendomsound, 0.5s);
    room.schedule(ToolCome_Sound, 1s);
    // The hint leads the finger, not the tips, so the offset of the tips is taken away from the
    // ring: {411.6, 512} becomes {454.6, 557}.
    room.awaitDrag(inReach, Step::PluckerWaiting, {118, 112}, ring.position() - pluckerTips);
  }

  void pluck() {
    retire(ring);
    room.playAfter(0.5s, "trees_shake2kk.mp3");
    // The open plucker hides at the end of its hop. At half a second the closed one appears with
    // the loose vine, and the vine that is part of the tub goes, so that the exchange looks like a
    // single grab.
    plucker.held().run(hopTo(overTheDrain), hide());
    Nodes{fullPlucker.held(), vine}.run(showAfter(0.5s));
    scenery.tub.vine.run(hideAfter(0.5s));
    Nodes{binBack, binFront}.run(wait(0.5s), slideIn(toTheLeft));
    room.schedule(room.rendomsound, 1.5s);
    // From the plucker's handle, until the vine in its tips hangs over the bin.
    room.awaitDrag(2s, Step::VineWaiting, overTheDrain + Vec2{20, 20}, {520, 175});
  }

  void throwAway() {
    // The closed plucker flies to the open one's home, by the tray, and not to its own, which is
    // over the drain. Its icon takes its place there at 2.5s, just as the tray leaves.
    fullPlucker.held().run(hopTo({576, 152.3}), wait(1s), plucker.flyHome(), hide());
    vine.run(hopTo({536, 152.3}), together(hopTo({484.8, 44.2}, 1s), rotateBy(1s, -360)));
    // From here the vine moves as one with the bin, so all three need the same wait and the same
    // slide.
    Nodes{binBack, vine, binFront}.run(wait(1.5s), slideOut(toTheRight));
    room.schedule(ThrowTrash_Sound, 0.5s);
    room.playAfter(0.5s, "water_fill.mp3");
    // The tub's water fades from 0.5s to 1.5s, and the dirty water in the room behind is hidden
    // when that is done.
    scenery.tub.water.run(wait(0.5s), fadeOut(1s));
    scenery.fittings.dirtyWater.run(hideAfter(1.5s));
    icon.run(showAfter(2.5s));
    scenery.tray.goOut(2.5s, {icon});
    room.schedule(room.rendomsound, 1s);
    room.schedule(ToolBack_Sound, 2.5s);
    room.schedule(ToolCome_Sound, 3.5s);
    handOver(3.5s);
  }

  Sprite& ring = room.ring({411.6, 512});
  Sprite& icon = room.sprite("plucker_thumbpck.png", iconParkedAt, onTray);
  // Takes the address of the icon, which is therefore declared before it; the closed plucker and
  // the vine stand above fullPlucker for the same reason.
  Tool plucker{room,
               {.waiting = Step::PluckerWaiting,
                .held = room.sprite("plucker_use1pck.png", iconHome, notYetHeld),
                .icon = &icon,
                .home = iconHome,
                .onRelease = OnRelease::HintAgain}};
  Sprite& closedPlucker = room.sprite("plucker_use2pck.png", overTheDrain, notYetHeld);
  Sprite& vine = room.sprite("vine_pluckerpck.png", vineHome, notYetHeld);
  Tool fullPlucker{room,
                   {.waiting = Step::VineWaiting,
                    .held = closedPlucker,
                    .home = overTheDrain,
                    .hitBox = {&vine, {-50, -50}},
                    .onRelease = OnRelease::HintAgain}};
  // The back is drawn at 11 and the front at 13, so that a thing drawn between them seems to be
  // inside the bin.
  Sprite& binBack = room.sprite("dustbin_back0pck.png", {971.6, 97.4}, {.z = 11});
  Sprite& binFront = room.sprite("dustbin_up0pck.png", {971.6, 47.8}, {.z = 13});
};

// Works like the dust on the wall: the cleaner rubs the stains, the bar fills, and the full bar
// calls finish().
class Stains : public BathJob {
 public:
  explicit Stains(Scenery& scenery) : BathJob(scenery) {
    whenFull(room, bar, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    scenery.barPlate.comeIn(delay);
    hands.run(showAfter(delay + 1s));
    room.awaitDrag(delay + 1s, Step::CleanerWaiting, iconHome, {360, 385});
  }

 private:
  void finish() {
    cleaner.finish();
    // The bar fills a rub before the second stain is gone; hidden, that one goes without a burst.
    stains.hide();
    retire(hands);
    // The cleaner goes back before the tray leaves at 1s, so that the icon is there to be carried
    // off with it.
    cleaner.putAway();
    scenery.tray.goOut(1s, {icon});
    scenery.barPlate.goOut(1s, bar);
    room.cueToolChange();
    handOver(2s);
  }

  Sprites hands = room.handMarkers({{403.2, 421.9}, {444, 763.5}});
  Bar& bar = scenery.barPlate.addBar();
  Sprite& icon = room.sprite("tub_cleaner_thumbpck.png", iconParkedAt, onTray);
  Tool cleaner{room,
               {.waiting = Step::CleanerWaiting,
                .held = room.sprite("tub_cleaner_yousepck.png", iconHome, notYetHeld),
                .icon = &icon,
                .home = iconHome,
                .hitBox = {&room.hitBox({3397.2, 630.1})},
                .loop = onceWorking("towel.mp3"),
                .onRelease = OnRelease::HintAgain}};
  const Sprites& stains = scenery.tub.stains;
  RubJob scrubbing{cleaner,
                   bar,
                   {{.zone = stains[0], .burst = spotless({390, 371.4}, 0.5), .hand = &hands[0]},
                    {.zone = stains[1], .burst = spotless({410.4, 689.6}, 0.5), .hand = &hands[1]}}};
};

// The last of the tub's jobs: the plug is dragged to the ring, and pushIn() closes the close-up
// that Drain opened and the stains were scrubbed in.
class Plug : public BathJob {
 public:
  explicit Plug(Scenery& scenery) : BathJob(scenery) {
    plug.onReach(ring, [this] { pushIn(); });
  }

  void arrive(Seconds delay) override {
    plug.held().run(wait(delay), slideIn(toTheRight));
    ring.run(showAfter(delay + 1s));
    // The hint starts from the plug's home, because the sprite itself is still 500 further left,
    // at -278 against 222, when this is called.
    room.awaitDrag(delay + 1s, Step::PlugWaiting, plug.home(), ring.position());
  }

 private:
  void pushIn() {
    retire(ring);
    // The plug rests in the drain for a second before it shrinks, and the close-up starts to close
    // at 1.5s, so the child sees it in place. The burst at 2s and the handing over at 2.5s come
    // after that.
    plug.held().run(hopTo({400.4, 525.9}), wait(1s), shrinkAway());
    scenery.tub.closeUp.closeAfter(1.5s);
    room.schedule(Touchwood_Sound, 1s);
    room.schedule(room.Etc_Method, 1s);
    room.schedule(Tub_Particle, 2s);
    handOver(2.5s);
  }

  Sprite& ring = room.ring({411.6, 518.3});
  Tool plug{room,
            {.waiting = Step::PlugWaiting,
             .held = room.sprite("buchpck.png", {-278, 389.4}, onTray),
             .home = {222, 389.4},
             .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeDrain(Scenery& scenery) { return std::make_unique<Drain>(scenery); }
std::unique_ptr<Job> makeStains(Scenery& scenery) { return std::make_unique<Stains>(scenery); }
std::unique_ptr<Job> makePlug(Scenery& scenery) { return std::make_unique<Plug>(scenery); }

}  // namespace rooms::bathroom
