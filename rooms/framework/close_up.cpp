/*
 * Opens and closes a layer by scaling it, and shows and hides its backdrop, if it has one, on a
 * separate delay. The layer is added at scale 0 and stays unseen until it is opened.
 */
#include "rooms/framework/close_up.h"

#include "rooms/framework/sounds.h"

namespace rooms {
namespace {

CloseUp& addClosed(PropLayer& room, Node* backdrop, int z) {
  auto& closeUp = room.add<CloseUp>(backdrop);
  arrange(closeUp, {0, 0}, {.scale = 0, .z = z});
  return closeUp;
}

}  // namespace

CloseUp& CloseUp::addTo(PropLayer& room, const char* backdrop, int z) {
  Node* dark = backdrop != nullptr ? &room.sprite(backdrop, screenCentre, {.z = z, .hidden = true}) : nullptr;
  return addClosed(room, dark, z);
}

CloseUp& CloseUp::addTo(PropLayer& room, Node& backdrop) { return addClosed(room, &backdrop, backdrop.z()); }

void CloseUp::openOnTap() {
  play(clickSound);
  play(arrivalSound);
  openAfter(0s);
}

void CloseUp::openAfter(Seconds delay) {
  if (backdrop_ != nullptr) backdrop_->run(showAfter(delay));
  // A jump by {0, 0} ends where it began, so it adds only the hop.
  run(wait(delay), together(scaleTo(0.5s, 1), jumpBy(0.5s, {0, 0}, 100)));
}

// Both delays count from this call: closeAfter(2s) passes 2s and 2.5s here.
void CloseUp::closeAfter(Seconds delay, Seconds backdropDelay) {
  if (backdrop_ != nullptr) backdrop_->run(hideAfter(backdropDelay));
  run(wait(delay), shrinkAway());
}

}  // namespace rooms
