/*
 * Tracks one carried sprite; letGo empties inHand_ before the flight starts, while held_ still
 * points at the sprite that flies.
 */
#include "rooms/framework/tray_room/tray_carrier.h"

namespace rooms {

void TrayCarrier::pickUp(Sprite& thing, std::size_t index) {
  play(touchSound);
  room_.dismissHint();
  thing.stopActions();
  held_ = &thing;
  inHand_ = index;
}

void TrayCarrier::letGo(const Action& flight, Callback landed) {
  inHand_.reset();
  held_->run(flight, sound(flyBackSound), call(std::move(landed)));
}

}  // namespace rooms
