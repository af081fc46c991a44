/*
 * Lets the child pick a brush by its icon and drag it to paint a wet coat, which gives way to the
 * finished one when all checkpoints are touched. The step is checked only on a press; after that,
 * the carrier's hand tells whether a brush is in use. Finishing a coat empties the hand in
 * mid-drag, so the rest of that drag and its release do nothing here.
 */
#include "rooms/framework/colour_choice.h"

namespace rooms {

Coats::Coats(PropLayer& parent, std::string_view pattern, std::size_t count, Vec2 at, Colour paint) {
  for (std::size_t colour = 1; colour <= count; ++colour) {
    wet.emplace_back(parent, numbered(pattern, static_cast<int>(colour)), at, paint);
  }
  finished = parent.family(pattern, Places(count, at), {.hidden = true});
}

// The done button must stand at its parking place by now, since a touch sends it back there.
// setup_ has to be declared ahead of the members that are built from it.
ColourChoice::ColourChoice(StepRoom& room, Setup setup)
    : room_(room),
      setup_(std::move(setup)),
      doneButtonParkedAt_(setup_.doneButton.position()),
      carrier_(room, setup_.brushes, placesOf(setup_.brushes), setup_.icons),
      resting_(setup_.brushes.size()) {
  room.onPress([this](Vec2 point) {
    if (room_.isAt(setup_.waiting)) press(point);
  });
  room.onDrag([this](const Touch& touch) {
    if (carrier_.isInHand()) paint(carrier_.inHand(), touch.point);
  });
  room.onRelease([this] {
    if (!carrier_.isInHand()) return;
    loop_.stop();
    carrier_.letGo();
  });
}

void ColourChoice::press(Vec2 point) {
  if (setup_.doneButton.contains(point)) {
    setup_.doneButton.setPosition(doneButtonParkedAt_);
    room_.endEvent();
    return setup_.done();
  }
  for (std::size_t colour = 0; colour < resting_.size(); ++colour) {
    if (!resting_[colour] && setup_.icons[colour].contains(point)) return pickUp(colour);
  }
}

void ColourChoice::pickUp(std::size_t colour) {
  carrier_.pickUp(colour);
  for (std::size_t other = 0; other < resting_.size(); ++other) {
    // Wet strokes of the picked colour stay, so a half-done coat can be carried on.
    if (other != colour) setup_.coats.wet[other].wipe();
  }
  setup_.coats.finished.hide();
  loop_.start("rubbing_cream.mp3");
  loop_.pause();
}

void ColourChoice::paint(std::size_t colour, Vec2 finger) {
  Node& tip = setup_.tips[colour];
  carrier_.follow(finger);
  tip.setPosition(finger + setup_.tipOffset);
  loop_.resume();
  setup_.coats.wet[colour].dab(tip.position(), setup_.dotRadius);
  setup_.checkpoints.touch(tip);
  if (setup_.checkpoints.allTouched()) finishCoat(colour);
}

void ColourChoice::finishCoat(std::size_t colour) {
  setup_.checkpoints.reset();
  park(setup_.tips[colour]);
  setup_.coats.wet[colour].wipe();
  setup_.coats.finished[colour].show();
  loop_.stop();
  carrier_.sendHome(1s);
  // Until its brush is home, 1s from now, press() passes over this colour.
  resting_[colour] = true;
  room_.after(1s, [this, colour] { resting_[colour] = false; });
  setup_.doneButton.setPosition(setup_.doneButtonAt);
  room_.endEvent();
  setup_.painted(colour);
}

}  // namespace rooms
