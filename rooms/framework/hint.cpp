#include "rooms/framework/hint.h"

namespace rooms {

void Hint::addPointer() { pointer_ = &room_.sprite("pointerpck.png", {2227.15, 319.2}, {.z = 100, .hidden = true}); }

void Hint::aim(Vec2 from, Vec2 to) {
  from_ = from;
  to_ = to;
}

void Hint::dragAfter(Seconds delay, Vec2 from, Vec2 to) {
  aim(from, to);
  room_.after(delay, [this] { GenRightPointer_Method(Mode::Drag); });
}

void Hint::tapAfter(Seconds delay, Vec2 at) {
  tapAt_ = at;
  room_.after(delay, [this] { GenRightPointer_Method(Mode::Tap); });
}

void Hint::GenRightPointer_Method(Mode mode) {
  pointer_->stopActions();
  pointer_->setVisible(mode != Mode::Off);
  if (mode == Mode::Drag) {
    pointer_->setRotation(0);
    pointer_->setPosition(from_);
    pointer_->run(forever(moveTo(2s, to_), hide(), moveTo(0.5s, from_), show()));
  } else if (mode == Mode::Tap) {
    pointer_->setRotation(-180);
    pointer_->setPosition(tapAt_);
    pointer_->run(forever(jumpTo(1s, tapAt_, 30)));
  }
}

}  // namespace rooms
