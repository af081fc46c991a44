// The key opens the cage, and the bird comes out to sit on its stand.

#include "rooms/parrot/jobs.h"

namespace rooms::parrot {
namespace {

class Key : public ParrotJob {
 public:
  explicit Key(Scenery& scenery) : ParrotJob(scenery) {
    key.onReach(keyhole, [this] {
      unlock();
      openDoor();
      letBirdOut();
    });
  }

  void arrive(Seconds delay) override {
    scenery.tray.comeIn(delay, {icon});
    keyhole.run(showAfter(delay + 1s));
    // The hint ends with the key's bit, 50 to the left of the finger, in the keyhole.
    room.awaitDrag(delay + 1s, Step::KeyWaiting, {148.8, 91.04}, {645.2, 311});
  }

 private:
  void unlock() {
    retire(keyhole);
    cage.drops.stopActions();
    cage.drops.setOpacity(0);
    key.held().run(hopTo({644.4, 312.8}, 1s), hide());
    cage.keyInLock.run(showAfter(1s), repeat(2, moveBy(0.2s, {-20, 0}), moveBy(0.2s, {20, 0})), hideAfter(1s));
    room.playAfter(1.8s, "Key.mp3");
  }

  void openDoor() {
    Nodes{cage.doorFront, cage.doorFrames[0]}.run(hideAfter(2.8s));
    cage.doorFrames[1].run(wait(2.8s), showFor(0.25s));
    cage.doorFrames[2].run(showAfter(3.05s));
    room.playAfter(2.8s, "Cage.mp3");
    room.schedule(room.Etc_Method, 2.8s);
  }

  void letBirdOut() {
    // It hops out of the open door before it is seen on its stand, so that the two pictures of it never show at once.
    cage.bird.run(wait(3.1s), together(jumpBy(0.8s, {80, 0}, 40), fadeOut(0.8s)));
    scenery.tray.goOut(3s);
    scenery.stand.firstSight().run(wait(4s), fadeIn(1s));
    room.schedule(Tail_Anim, 5s);
    handOver(5s);
  }

  /// The three pictures of the tail take turns for ever.
  const Callback Tail_Anim = [&tail = scenery.stand.tail] {
    tail[0].run(forever(wait(0.3s), fadeOut(0.01s), wait(0.6s), fadeIn(0.01s)));
    tail[1].run(forever(wait(0.3s), fadeIn(0.01s), wait(0.3s), fadeOut(0.01s), wait(0.3s)));
    tail[2].run(forever(wait(0.6s), fadeIn(0.01s), wait(0.3s), fadeOut(0.01s)));
  };

  const Cage& cage = scenery.cage;
  Sprite& keyhole = room.ring({595.2, 310.99});
  Sprite& icon = room.sprite("Keypck.png", offTray, onTray);
  Tool key{room,
           {.waiting = Step::KeyWaiting,
            .held = room.sprite("Key_usepck.png", besideIcon, notYetHeld),
            .icon = &icon,
            .home = besideIcon,
            .hitBox = {&room.hitBox(outOfReach, 1, hitBoxZ), {-50, 0}},
            .onRelease = OnRelease::HintAgain}};
};

}  // namespace

std::unique_ptr<Job> makeKey(Scenery& scenery) { return std::make_unique<Key>(scenery); }

}  // namespace rooms::parrot
