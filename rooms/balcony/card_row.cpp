/*
 * Moves a row of picture cards on and off the screen, and lets a picture be dragged without
 * changing the room's step. CardRow parks its cards and pictures below the screen until its owner
 * calls rise. Offer listens to the room's presses, drags and releases, and its owner calls use
 * once the picture has found its place.
 */
#include "rooms/balcony/card_row.h"

namespace rooms::balcony {

CardRow::CardRow(PropLayer& room, std::string_view pattern, const std::vector<float>& columns, float shift) {
  Places parked;
  for (const float x : columns) {
    cards.add(room.sprite("penalpck.png", {x, -401.7}, onTray));
    places_.push_back({x + shift, 76.6});
    parked.push_back(places_.back() + toTheBottom);
  }
  pictures = room.family(pattern, parked, onTray);
}

// The first whoosh is not a repeat: five cards give one and then four more.
Timing CardRow::whooshes(Seconds delay, Seconds gap) const {
  return every(gap).repeats(static_cast<int>(cards.size()) - 1).firstAfter(delay);
}

void CardRow::rise(Seconds delay, Seconds gap) const {
  oneByOne(cards, delay, gap, slideIn(toTheTop));
  oneByOne(pictures, delay, gap, slideIn(toTheTop));
}

void CardRow::sink(Seconds delay) const {
  sinkEmpty(delay);
  oneByOne(pictures, delay, 0.1s, slideOut(toTheBottom));
}

void CardRow::sinkEmpty(Seconds delay) const { oneByOne(cards, delay, 0.1s, slideOut(toTheBottom)); }

// carrier_ is built from setup_, as the argument has been moved from by then, so setup_ must stay
// declared before it. Icon and held are compared by address.
Offer::Offer(StepRoom& room, Setup setup)
    : room_(room),
      setup_(std::move(setup)),
      carrier_(
          room,
          {{.held = setup_.held, .icon = &setup_.icon != &setup_.held ? &setup_.icon : nullptr, .home = setup_.home}}) {
  // The handlers capture this, so the offer must stay where it was built for as long as the room
  // can call them.
  room.onPress([this](Vec2 point) {
    if (room_.isAt(setup_.waiting) && !used_ && !carrier_.isInHand() && setup_.icon.contains(point)) pickUp();
  });
  room.onDrag([this](const Touch& touch) {
    if (!carrier_.isInHand()) return;
    carrier_.follow(touch.point);
    setup_.moved();
  });
  room.onRelease([this] {
    if (!carrier_.isInHand()) return;
    carrier_.letGo();
    setup_.letGo();
  });
}

void Offer::use() {
  used_ = true;
  carrier_.arrive();
}

void Offer::pickUp() {
  carrier_.pickUp();
  setup_.pickedUp();
}

}  // namespace rooms::balcony
