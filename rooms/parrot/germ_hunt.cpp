// The magnifier lifts first one wing and then the other. Under each, five germs are tapped away.
// Right and left are the screen's.

#include <algorithm>

#include "rooms/parrot/jobs.h"

namespace rooms::parrot {
namespace {

// A ring's opacity tells how its germ has fared.
constexpr int tapped = 5;
// Must differ from tapped: whenClean looks for rings at exactly tapped, so once they are moved on
// to this value a later release doesn't end the same wing again.
constexpr int allGone = 6;

/// Where both wings' hints start, on the magnifier lying on its tray.
constexpr Vec2 magnifierHandle{226, 96};

/// Each of the five has a wriggle of its own.
void wriggle(const Sprites& five) {
  const Action swell = scaleTo(0.5s, 1.1);
  const Action shrink = scaleTo(0.5s, 1);
  // The two moves cancel out, so a germ swaying for ever doesn't drift from its place.
  const Action sway = sequence(moveBy(0.5s, {10, 0}), moveBy(0.5s, {-10, 0}));
  five[0].run(forever(swell, shrink));
  five[1].run(forever(swell, shrink, wait(0.73s)));
  // One round lasts 5 s, against 1 s for the first germ and 1.73 s for the second, so they soon
  // fall out of time with each other.
  five[2].run(forever(swell, wait(2s), shrink, wait(2s)));
  five[3].run(forever(sway));
  five[4].run(forever(sway, wait(0.83s)));
}

// What differs between the wings, so that the same methods can serve both.
struct Side {
  Step germsWaiting;
  Step clean;
  Vec2 lookFrom;
  Vec2 tapHint;
  Sprite& zone;
  Sprite& magnifiedView;
  Sprite& folded;
  const Sprites& lifted;
  const Sprites& germs;
  // Filled by infest. Left empty it would pass whenClean's all_of test, and the wing would count
  // as clean at the first release.
  Sprites rings{};
};

// Each wing goes through liftWing, five calls of kill and lowerWing. The room's step tells which
// wing is being worked on, and the callback given to whenClean chooses what comes next.
class GermHunt : public ParrotJob {
 public:
  explicit GermHunt(Scenery& scenery) : ParrotJob(scenery) {
    infest(right);
    infest(left);
    magnifier.onDrag([this](const Touch&) {
      // Any step other than RightWingSought is taken to mean the left wing.
      const Side& side = room.isAt(Step::RightWingSought) ? right : left;
      if (magnifier.touches(side.zone)) liftWing(side);
    });
    whenClean(right, [this] { turnToLeftWing(); });
    whenClean(left, [this] { finish(); });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {magnifier.held()});
    room.awaitDrag(delay + 1s, Step::RightWingWaiting, magnifierHandle, {454.8, 452.5});
  }

 private:
  void infest(Side& side) {
    side.rings = room.rings(placesOf(side.germs));
    wriggle(side.germs);
    // A ring gets the same wriggle as the germ of its index, so the two move together.
    wriggle(side.rings);
    // Both sides' handlers hear each press, and the step check lets only the side in play act on
    // it. Returning at the first hit means one press kills at most one germ, even where two
    // overlap.
    room.onPress([this, &side](Vec2 point) {
      if (!room.isAt(side.germsWaiting)) return;
      for (std::size_t index = 0; index < side.germs.size(); ++index) {
        if (side.germs[index].contains(point)) return kill(side, index);
      }
    });
  }

  // The magnified view fades in from 1 s to 2 s, the wing passes through its lifted pictures at 2
  // s, 2.2 s and 2.4 s, and the germs fade in until 3.4 s. Rings and taps start only then.
  void liftWing(const Side& side) {
    magnifier.reachTarget();
    retire(side.zone);
    magnifier.held().run(hopTo(side.lookFrom, 1s), hide());
    side.magnifiedView.run(wait(1s), fadeIn(1s));
    side.folded.run(hideAfter(2s));
    side.lifted[0].run(wait(2s), showFor(0.2s));
    side.lifted[1].run(wait(2.2s), showFor(0.2s));
    side.lifted[2].run(showAfter(2.4s));
    side.germs.run(wait(2.4s), fadeIn(1s));
    side.rings.run(showAfter(3.4s));
    room.schedule(ToolBack_Sound, 2s);
    room.awaitTap(3.4s, side.germsWaiting, side.tapHint);
  }

  void kill(const Side& side, std::size_t index) {
    room.hint().dismiss();
    play(knockSound);
    play("Germ_kill_4.mp3");
    // The pictures are numbered from 1, so index 0 gives kill_germs_1pck.png.
    side.germs[index].setPicture(numbered("kill_germs_%dpck.png", static_cast<int>(index) + 1));
    side.germs[index].run(wait(1s), fadeTo(1s, tapped), moveTo(0.01s, parkingPlace));
    // This is the tally that whenClean reads. It is set at once, while the germ itself takes 2 s
    // to fade, so the release after the last tap can already end the wing.
    side.rings[index].setOpacity(tapped);
    park(side.rings[index]);
    room.schedule(room.rendomsound, 0.1s);
  }

  void whenClean(const Side& side, Callback then) {
    room.onRelease([this, &side, then = std::move(then)] {
      if (!std::ranges::all_of(side.rings, [](const Node& ring) { return ring.opacity() == tapped; })) return;
      side.rings.setOpacity(allGone);
      room.setStep(side.clean);
      lowerWing(side);
      then();
    });
  }

  // The lifting in reverse: the pictures change at 1 s, 1.2 s and 1.4 s, the view has faded by 2.4
  // s, and the magnifier then reappears and flies home.
  void lowerWing(const Side& side) {
    side.lifted[2].run(hideAfter(1s));
    side.lifted[1].run(wait(1s), showFor(0.2s));
    side.lifted[0].run(wait(1.2s), showFor(0.2s));
    side.folded.run(showAfter(1.4s));
    side.magnifiedView.run(wait(1.4s), fadeOut(1s));
    magnifier.held().run(showAfter(2.4s), magnifier.flyHome());
    room.schedule(room.Etc_Method, 0.01s);
  }

  void turnToLeftWing() {
    // The tool was built to wait at the right wing's step, so it has to be given the left one's
    // before it can be used again.
    magnifier.waitAt(Step::LeftWingWaiting);
    room.awaitDrag(3.4s, Step::LeftWingWaiting, magnifierHandle, {180, 488.6});
  }

  /// The tool-change cues are left to the wing's celebration, which sets them.
  void finish() {
    scenery.tray.goOut(3.4s, {magnifier.held()});
    room.playAfter(3.4s, putBackSound);
    room.playAfter(4.4s, arrivalSound);
    handOver(4.4s);
  }

  // Made invisible, for liftWing to fade in. It uses only the base class's room, so the
  // initialisers of right and left may call it.
  Sprite& addMagnifiedView(Vec2 at) { return room.sprite("Magnifying_usepck.png", at, {.z = toolZ, .opacity = 0}); }

  Side right{.germsWaiting = Step::RightGermsWaiting,
             .clean = Step::RightWingClean,
             .lookFrom = {555.6, 482.3},
             .tapHint = {464.4, 640.9},
             .zone = room.hitBox({490.8, 483.15}, 1, hitBoxZ),
             .magnifiedView = addMagnifiedView({562.8, 381.3}),
             .folded = scenery.stand.rightWingFolded,
             .lifted = scenery.stand.rightWingLifted,
             .germs = scenery.stand.rightGerms};
  Side left{.germsWaiting = Step::LeftGermsWaiting,
            .clean = Step::LeftWingClean,
            .lookFrom = {184.8, 601.2},
            .tapHint = {166.4, 784.6},
            .zone = room.hitBox({216, 509.3}, 1, hitBoxZ),
            .magnifiedView = addMagnifiedView({195.6, 503.89}),
            .folded = scenery.stand.leftWingFolded,
            .lifted = scenery.stand.leftWingLifted,
            .germs = scenery.stand.leftGerms};
  Tool magnifier{room,
                 {.waiting = Step::RightWingWaiting,
                  .held = room.sprite("magnifier_panelpck.png", offTray, onTray),
                  .home = trayPlace,
                  .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeGermHunt(Scenery& scenery) { return std::make_unique<GermHunt>(scenery); }

}  // namespace rooms::parrot
