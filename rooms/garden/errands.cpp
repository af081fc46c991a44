/*
 * Lets several things be carried, each to its own ring, by driving one Carrier from the room's
 * press, drag, progress and release events. A press picks up the first thing under the finger that
 * has not arrived, a drag moves it and checks whether it meets its ring, and a release sends it
 * home. arrived_ keeps delivered things from being picked up again and tells when all are there.
 */
#include "rooms/garden/errands.h"

#include <algorithm>
#include <utility>

namespace rooms::garden {
namespace {

/// The hint's glove hangs below its point, and stays on the screen down to this height.
constexpr float lowestHintPoint = 70;

}  // namespace

// setup_ is declared before carrier_ and arrived_, which are built from it after the move.
Errands::Errands(StepRoom& room, Setup setup)
    : room_(room),
      setup_(std::move(setup)),
      carrier_(room, things(setup_.errands), OnRelease::NoHint),
      arrived_(setup_.errands.size()) {
  carrier_.onReturn(setup_.returned);
  room.onPress([this](Vec2 point) {
    if (!room_.isAt(setup_.waiting)) return;
    for (std::size_t index = 0; index < arrived_.size(); ++index) {
      if (!arrived_[index] && setup_.errands[index].thing.contains(point)) return pickUp(index);
    }
  });
  room.onDrag([this](const Touch& touch) {
    if (carrier_.isInHand()) carry(carrier_.inHand(), touch.point);
  });
  room.onProgress([this] {
    // The handler is swapped for null before it runs, so later progress events find nothing to
    // call.
    if (setup_.done && std::ranges::count(arrived_, false) == 0) std::exchange(setup_.done, nullptr)();
  });
  room.onRelease([this] {
    if (!carrier_.isInHand()) return;
    const std::size_t index = carrier_.inHand();
    setup_.errands[index].ring.hide();
    carrier_.letGo();
    if (setup_.hintsAgain) hintAgain(index);
  });
}

std::vector<Carrier::Thing> Errands::things(const std::vector<Errand>& errands) {
  std::vector<Carrier::Thing> things;
  things.reserve(errands.size());
  for (const Errand& errand : errands) things.push_back({.held = errand.thing, .home = errand.home});
  return things;
}

void Errands::pickUp(std::size_t index) {
  carrier_.pickUp(index);
  setup_.errands[index].ring.show();
  setup_.pickedUp(index);
  room_.endEvent();
}

void Errands::hintAgain(std::size_t index) {
  // The hint shows the thing that was let go, once it is home, on its way to its own ring.
  const Errand& errand = setup_.errands[index];
  const Vec2 ring = errand.ring.position();
  // A ring at y 50.5 gives a hint that ends at 70.
  const Vec2 end{ring.x, std::max(ring.y, lowestHintPoint)};
  carrier_.whileReturning(
      room_, sequence(wait(0.5s), call([this, home = errand.home, end] { room_.hint().dragAfter(0s, home, end); })));
}

void Errands::carry(std::size_t index, Vec2 finger) {
  const Errand& errand = setup_.errands[index];
  carrier_.follow(finger);
  if (!errand.thing.meets(errand.ring)) return;
  arrived_[index] = true;
  retire(errand.ring);
  carrier_.arrive();
  setup_.arrived(index);
}

}  // namespace rooms::garden
