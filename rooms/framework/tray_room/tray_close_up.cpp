/*
 * Pops a panel up from scale 0 and shrinks it again, fading a backdrop if one was set.
 */
#include "rooms/framework/tray_room/tray_close_up.h"

#include "rooms/framework/tray_room/moves.h"

namespace rooms {

TrayCloseUp::TrayCloseUp() { arrange(*this, {1200, 0}, {.scale = 0}); }

void TrayCloseUp::open(const Action& opened) {
  setPosition({0, 0});
  run(wait(0.1s), fadingBackdrop(255), wait(0.4s), sound("pop_up_open.mp3"),
      together(scaleTo(0.7s, 1), jumpTo(0.7s, {0, 0}, 150)), wait(0.5s), opened);
}

Action TrayCloseUp::closing() { return sequence(sound("popup_close.mp3"), scaleTo(0.7s, 0), fadingBackdrop(0)); }

// Starts the fade without waiting for it, so in open it overlaps the hop by 0.1 s.
Action TrayCloseUp::fadingBackdrop(int opacity) {
  return call([this, opacity] {
    if (backdrop_ != nullptr) backdrop_->run(fadeTo(0.5s, opacity));
  });
}

}  // namespace rooms
