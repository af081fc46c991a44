// Nine diamonds, each of any of four colours, go onto the harp. Then its close-up closes.

#include <algorithm>

#include "rooms/piano/jobs.h"

namespace rooms::piano {
namespace {

class Diamonds : public PianoJob {
 public:
  explicit Diamonds(Scenery& scenery) : PianoJob(scenery) {
    room.onSetUp(Step::Diamonds, [this] { bringPanel(); });
    room.onPress([this](Vec2 point) {
      for (std::size_t index = 0; index < thumbnails.size(); ++index) {
        if (phase == Phase::Offered && thumbnails[index].contains(point)) pickUp(index);
      }
    });
    room.onDrag([this](Vec2 finger) {
      if (phase == Phase::Carried) carry(finger);
    });
    room.onRelease([this] {
      if (phase == Phase::Carried) letGo();
    });
  }

 private:
  void bringPanel() {
    room.aimHint({183.6, 109.1}, {528, 358.8});
    panel.run(slide(-sunk), sound(slideSound));
    for (std::size_t index = 0; index < thumbnails.size(); ++index) {
      thumbnails[index].run(wait(0.5s + 0.2s * index), slide(-sunk));
    }
    room.after(2.1s, [this] {
      slots.show();
      room.handAction();
      phase = Phase::Offered;
    });
  }

  void pickUp(std::size_t index) {
    phase = Phase::Carried;
    colour = index;
    play(touchSound);
    room.dismissHint();
    carrier.stopActions();  // it may be on its way back
    carrier.setPicture(numbered("QZ_PDiamnad_Use_0%d.png", static_cast<int>(colour) + 1));
    carrier.setPosition(thumbnails[colour].position());
    carrier.setScale(1);
    carrier.show();
  }

  void carry(Vec2 finger) {
    carrier.setPosition(finger + aboveFinger);
    for (std::size_t index = 0; index < slots.size(); ++index) {
      if (!isDone(slots[index]) && carrier.meets(slots[index])) return place(index);
    }
  }

  void letGo() {
    phase = Phase::Offered;
    carrier.run(moveTo(0.5s, thumbnails[colour].position()), hide(), sound(flyBackSound));
  }

  void place(std::size_t index) {
    Sprite& slot = slots[index];
    phase = Phase::Locked;
    markDone(slot);
    play(dropSound);
    carrier.setPosition(slot.position());
    carrier.setScale(slot.scale());
    carrier.run(settleAt(slot.position()), hide(), call([this, &slot, index] {
                  slot.setPicture(carrier.picture());
                  scenery.sceneHarp.diamonds[index].setPicture(carrier.picture());
                }));
    room.run(wait(0.7s), room.praising(slot.position()));
    if (std::ranges::all_of(slots, isDone)) return close();
    room.after(0.7s, [this] { phase = Phase::Offered; });
  }

  void close() {
    for (Node& thumbnail : thumbnails) thumbnail.setPosition(thumbnail.position() + sunk);
    panel.run(wait(2.5s), slideOut(sunk, 0.5s), sound(slideSound));
    TrayCloseUp& closeUp = scenery.harp.closeUp;
    closeUp.run(wait(3s), closeUp.closing(), wait(0.5s), room.praising({82.8, 561.6}), wait(0.2s),
                call([this] { showFinishedHarp(); }), room.setUp(Step::Box));
  }

  void showFinishedHarp() const {
    scenery.sceneHarp.dirty.hide();
    scenery.sceneHarp.finished.show();
    scenery.sceneHarp.diamonds.show();
  }

  Sprite& panel = scenery.diamonds.panel;
  Sprite& carrier = scenery.diamonds.carrier;
  const Sprites& thumbnails = scenery.diamonds.thumbnails;
  const Sprites& slots = scenery.diamonds.slots;
  Phase phase = Phase::Locked;
  std::size_t colour = 0;
};

}  // namespace

std::unique_ptr<TrayJob> makeDiamonds(Scenery& scenery) { return std::make_unique<Diamonds>(scenery); }

}  // namespace rooms::piano
