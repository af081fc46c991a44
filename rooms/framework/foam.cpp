/*
 * Raises and pops bubbles as tools pass over them, and fills the tools' bars. A bubble's scale is
 * its only state: up to 0.05 it can be raised, from 0.9 it can be rinsed. The drag handlers refer
 * to the foam, the tool and the bar, so these must live as long as the handlers do.
 */
#include "rooms/framework/foam.h"

namespace rooms {
namespace {

constexpr double sharePerBubble = 2;

void pop(Node& bubble) {
  // A wobble still running would set the scale again.
  bubble.stopActions();
  bubble.setScale(0);
}

}  // namespace

Foam::Foam(Sprites bubbles, float size, float swollenSize)
    : bubbles_(std::move(bubbles)), size_(size), swollenSize_(swollenSize) {}

void Foam::raiseWith(Tool& soap, Bar& bar) const {
  soap.onDrag([this, &soap, &bar](const Touch&) {
    for (Node& bubble : bubbles_) {
      if (bubble.scale().x > 0.05 || !soap.touches(bubble)) continue;
      bubble.setScale(size_);
      bubble.run(pulse(swollenSize_, size_));
      bar.raise(sharePerBubble);
      soap.loop().resume();
    }
  });
}

void Foam::rinseWith(Tool& shower, Bar& bar) const {
  shower.onDrag([this, &shower, &bar](const Touch&) {
    for (Node& bubble : bubbles_) {
      if (bubble.scale().x < 0.9 || !shower.touches(bubble)) continue;
      pop(bubble);
      bar.raise(sharePerBubble);
      shower.loop().resume();
    }
  });
}

void Foam::wobbleInStep() const { bubbles_.run(pulse(swollenSize_, size_)); }

void Foam::popAll() const {
  for (Node& bubble : bubbles_) pop(bubble);
}

void startDripping(const Sprites& drops) {
  // One round takes 4.02s and ends where it began, 20 down and 20 up.
  const Action drip =
      forever(together(scaleTo(1s, 1), moveBy(1s, {0, -20})), scaleTo(0.01s, 0), moveBy(0.01s, {0, 20}), wait(3s));
  drops.slice(0, 5).run(drip);
  drops.slice(5, 5).run(wait(1s), drip);
  drops.slice(10, 10).run(wait(2s), drip);
}

}  // namespace rooms
