#include "rooms/framework/tray_room/loose_items.h"

namespace rooms {

LooseItems::LooseItems(TrayRoom& room, Sprites items, Habits habits)
    : room_(room), items_(std::move(items)), habits_(std::move(habits)) {
  if (habits_.handles.size() == 0) habits_.handles = items_;
  room.onPress([this](Vec2 point) { pickUpAt(point); });
  room.onDrag([this](Vec2 finger) {
    if (!inHand_) return;
    items_[*inHand_].setPosition(finger + habits_.lift);
    if (onMove) onMove(*inHand_);
  });
  room.onRelease([this] {
    if (inHand_) letGo(*inHand_);
  });
}

/// Of several items under the finger, only the highest-numbered is taken.
void LooseItems::pickUpAt(Vec2 point) {
  for (std::size_t index = items_.size(); index-- > 0;) {
    Sprite& item = items_[index];
    if (!is(item, habits_.free) || !habits_.handles[index].contains(point)) continue;
    play(touchSound);
    room_.dismissHint();
    item.stopActions();  // it may be on its way back
    set(item, habits_.held);
    inHand_ = index;
    if (onPickUp) onPickUp(index);
    return;
  }
}

bool LooseItems::place(std::size_t index) {
  set(items_[index], State::Busy);
  inHand_.reset();
  return ++placed_ == items_.size();
}

void LooseItems::letGo(std::size_t index) {
  inHand_.reset();
  Sprite& item = items_[index];
  set(item, habits_.free);
  item.stopActions();
  item.run(flyTo(0.3s, habits_.homes.at(index)), sound(flyBackSound), call([this, index] {
             if (onReturn) onReturn(index);
           }));
}

}  // namespace rooms
