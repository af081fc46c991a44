// Nine diamonds, each of any of four colours, go onto the harp. Then its close-up closes.

#include <algorithm>

#include "rooms/framework/tray_room/tray_carrier.h"
#include "rooms/piano/jobs.h"

namespace rooms::piano {
namespace {

class Diamonds : public PianoJob {
 public:
  explicit Diamonds(Scenery& scenery) : PianoJob(scenery) {
    room.onSetUp(Step::Diamonds, [this] { bringPanel(); });
    room.onPress([this](Vec2 point) {
      for (std::size_t index = 0; index < thumbnails.size(); ++index) {
        // `offered` is tested for each thumbnail because pickUp() clears it. If two thumbnails
        // overlap under the finger, only the first is taken.
        if (offered && thumbnails[index].contains(point)) pickUp(index);
      }
    });
    room.onDrag([this](Vec2 finger) {
      if (carrier.isInHand()) carry(finger);
    });
    room.onRelease([this] {
      if (carrier.isInHand()) letGo();
    });
  }

 private:
  void bringPanel() {
    room.aimHint({183.6, 109.1}, {528, 358.8});
    panel.run(slide(-sunk), sound(slideSound));
    for (std::size_t index = 0; index < thumbnails.size(); ++index) {
      // The thumbnails follow the panel one by one. With four colours they start at 0.5, 0.7, 0.9
      // and 1.1 s, and touches count from 2.1 s.
      thumbnails[index].run(wait(0.5s + 0.2s * index), slide(-sunk));
    }
    room.after(2.1s, [this] {
      slots.show();
      room.handAction();
      offered = true;
    });
  }

  // One sprite stands in for whichever diamond is carried, so its picture, place and scale are set
  // afresh each time. The scale matters because place() leaves it at that of the last slot.
  void pickUp(std::size_t index) {
    offered = false;
    carrier.pickUp(diamond, index);
    // Pictures are numbered from 1, so thumbnail 0 uses number 1.
    diamond.setPicture(numbered("QZ_PDiamnad_Use_0%d.png", static_cast<int>(index) + 1));
    diamond.setPosition(thumbnails[index].position());
    diamond.setScale(1);
    diamond.show();
  }

  void carry(Vec2 finger) {
    carrier.follow(finger);
    for (std::size_t index = 0; index < slots.size(); ++index) {
      // Returning here ends the search, so a diamond that touches two free slots fills only the
      // one with the lower index.
      if (!isDone(slots[index]) && diamond.meets(slots[index])) return place(index);
    }
  }

  void letGo() {
    offered = true;
    // The thumbnail's place is read before letGo() runs, while the carrier still knows which
    // diamond is in hand.
    carrier.letGo(sequence(moveTo(0.5s, thumbnails[carrier.inHand()].position()), hide()));
  }

  void place(std::size_t index) {
    Sprite& slot = slots[index];
    carrier.putDown();
    markDone(slot);
    play(dropSound);
    diamond.setPosition(slot.position());
    diamond.setScale(slot.scale());
    // The slot takes over the picture only when the carried diamond has settled and is hidden. The
    // harp in the room gets the same picture, so it will show the colours chosen here.
    diamond.run(settleAt(slot.position()), hide(), call([this, &slot, index] {
                  slot.setPicture(diamond.picture());
                  scenery.sceneHarp.diamonds[index].setPicture(diamond.picture());
                }));
    room.run(wait(0.7s), room.praising(slot.position()));
    // The slot was marked done above, so the last diamond is already counted. `offered` then stays
    // false, and no further diamond can be picked up.
    if (std::ranges::all_of(slots, isDone)) return close();
    // Settling takes 0.2 s and 0.3 s, so after 0.7 s the shared sprite is free to be picked up
    // again.
    room.after(0.7s, [this] { offered = true; });
  }

  void close() {
    for (Node& thumbnail : thumbnails) thumbnail.setPosition(thumbnail.position() + sunk);
    panel.run(wait(2.5s), slideOut(sunk, 0.5s), sound(slideSound));
    TrayCloseUp& closeUp = scenery.harp.closeUp;
    // The room's harp changes from dirty to finished only after the close-up has closed and the
    // praise has begun. The box step is set up last.
    closeUp.run(wait(3s), closeUp.closing(), wait(0.5s), room.praising({82.8, 561.6}), wait(0.2s),
                call([this] { showFinishedHarp(); }), room.setUp(Step::Box));
  }

  void showFinishedHarp() const {
    scenery.sceneHarp.dirty.hide();
    scenery.sceneHarp.finished.show();
    scenery.sceneHarp.diamonds.show();
  }

  Sprite& panel = scenery.diamonds.panel;
  Sprite& diamond = scenery.diamonds.carrier;
  const Sprites& thumbnails = scenery.diamonds.thumbnails;
  const Sprites& slots = scenery.diamonds.slots;
  TrayCarrier carrier{room, aboveFinger};
  /// While it is not, a touch on a thumbnail does nothing.
  bool offered = false;
};

}  // namespace

std::unique_ptr<TrayJob> makeDiamonds(Scenery& scenery) { return std::make_unique<Diamonds>(scenery); }

}  // namespace rooms::piano
