#include "rooms/garden/errands.h"

#include <algorithm>
#include <utility>

namespace rooms::garden {

Errands::Errands(StepRoom& room, Setup setup) : room_(room), setup_(std::move(setup)), arrived_(setup_.errands.size()) {
  room.onPress([this](Vec2 point) {
    if (!room_.isAt(setup_.waiting)) return;
    for (std::size_t index = 0; index < arrived_.size(); ++index) {
      if (!arrived_[index] && setup_.errands[index].thing.contains(point)) return pickUp(index);
    }
  });
  room.onDrag([this](const Touch& touch) {
    if (inHand_) carry(*inHand_, touch.point);
  });
  room.onProgress([this] {
    if (setup_.done && std::ranges::count(arrived_, false) == 0) std::exchange(setup_.done, nullptr)();
  });
  room.onRelease([this] {
    if (inHand_) letGo(*inHand_);
  });
}

void Errands::pickUp(std::size_t index) {
  const Errand& errand = setup_.errands[index];
  inHand_ = index;
  // What is left of a flight home would add to the jump at the ring.
  errand.thing.stopActions(this);
  room_.stopActions(this);
  room_.hint().dismiss();
  play(clickSound);
  errand.ring.show();
  setup_.pickedUp(index);
  room_.endEvent();
}

void Errands::carry(std::size_t index, Vec2 finger) {
  const Errand& errand = setup_.errands[index];
  errand.thing.setPosition(finger);
  if (!errand.thing.meets(errand.ring)) return;
  inHand_.reset();
  arrived_[index] = true;
  retire(errand.ring);
  play(onTargetSound);
  setup_.arrived(index);
  room_.endEvent();
}

void Errands::letGo(std::size_t index) {
  const Errand& errand = setup_.errands[index];
  inHand_.reset();
  play(putBackSound);
  errand.ring.hide();
  errand.thing.runTagged(this, sequence(flyTo(0.5s, errand.home), call([this, index] { setup_.returned(index); })));
  if (setup_.hintsAgain) room_.runTagged(this, room_.hint().dragAgainAfterReturn());
}

}  // namespace rooms::garden
