#include "rooms/framework/hint.h"

#include <algorithm>

namespace rooms {
namespace {

// The rooms give a tap hint where the hand hovers; the fingertip, and what is to be tapped, lie this far below it.
constexpr Vec2 handToFingertip{0, -55};
// What was let go flies home in this long before a hint may show again.
constexpr Seconds flightHome = 0.5s;

}  // namespace

void Hint::addPointer() {
  Hint_Pointer = &room_.sprite("pointerpck.png", {2227.15, 319.2}, {.z = 100, .hidden = true});
}

void Hint::dragAfter(Seconds delay, Vec2 from, Vec2 to) {
  calledOff_.reset();
  Hint_A = from;
  Hint_B = to;
  room_.schedule(dragAgain, delay);
}

void Hint::tapAfter(Seconds delay, Vec2 at) {
  calledOff_.reset();
  Hint_C = at + handToFingertip;
  room_.schedule(tapAgain, delay);
}

void Hint::dismiss() {
  if (const auto left = room_.dueIn(dragAgain)) calledOff_ = CalledOff{Mode::Drag, *left};
  if (const auto left = room_.dueIn(tapAgain)) calledOff_ = CalledOff{Mode::Tap, *left};
  room_.unschedule(dragAgain);
  room_.unschedule(tapAgain);
  GenRightPointer_Method(Mode::Off);
}

void Hint::comeBackIfNeverSeen() {
  if (!calledOff_) return;
  room_.schedule(calledOff_->mode == Mode::Drag ? dragAgain : tapAgain, std::max(calledOff_->left, flightHome));
  calledOff_.reset();
}

void Hint::GenRightPointer_Method(Mode mode) {
  if (mode != Mode::Off) calledOff_.reset();
  Hint_Pointer->stopActions();
  Hint_Pointer->setVisible(mode != Mode::Off);
  if (mode == Mode::Drag) {
    Hint_Pointer->setRotation(0);
    Hint_Pointer->setPosition(Hint_A);
    Hint_Pointer->run(forever(moveTo(dragSlide, Hint_B), hide(), moveTo(dragRound - dragSlide, Hint_A), show()));
  } else if (mode == Mode::Tap) {
    Hint_Pointer->setRotation(-180);
    Hint_Pointer->setPosition(Hint_C);
    Hint_Pointer->run(forever(jumpTo(1s, Hint_C, 30)));
  }
}

}  // namespace rooms
