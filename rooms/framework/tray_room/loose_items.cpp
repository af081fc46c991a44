/*
 * Lets the finger carry one sprite of a group at a time, with the sprite's state deciding whether
 * it can be taken. A press makes a free item held, a release frees it and flies it home, and
 * `place` makes it busy for good as far as this code goes.
 */
#include "rooms/framework/tray_room/loose_items.h"

namespace rooms {

LooseItems::LooseItems(TrayRoom& room, Sprites items, Habits habits)
    : items_(std::move(items)), habits_(std::move(habits)), carrier_(room, habits_.lift) {
  if (habits_.handles.size() == 0) habits_.handles = items_;
  room.onPress([this](Vec2 point) { pickUpAt(point); });
  room.onDrag([this](Vec2 finger) {
    if (!carrier_.isInHand()) return;
    carrier_.follow(finger);
    if (onMove) onMove(carrier_.inHand());
  });
  room.onRelease([this] {
    if (carrier_.isInHand()) letGo(carrier_.inHand());
  });
}

/// Of several items under the finger, only the highest-numbered is taken.
void LooseItems::pickUpAt(Vec2 point) {
  for (std::size_t index = items_.size(); index-- > 0;) {
    Sprite& item = items_[index];
    if (!is(item, habits_.free) || !habits_.handles[index].contains(point)) continue;
    carrier_.pickUp(item, index);
    set(item, habits_.held);
    if (onPickUp) onPickUp(index);
    return;
  }
}

// Returns true with the last item, such as the third of three. It counts calls, so each item may
// be placed only once.
bool LooseItems::place(std::size_t index) {
  set(items_[index], State::Busy);
  carrier_.putDown();
  return ++placed_ == items_.size();
}

void LooseItems::letGo(std::size_t index) {
  Sprite& item = items_[index];
  set(item, habits_.free);
  item.stopActions();
  // The item is already free while it flies, so a press can catch it on the way.
  carrier_.letGo(flyTo(0.3s, habits_.homes.at(index)), [this, index] {
    if (onReturn) onReturn(index);
  });
}

}  // namespace rooms
