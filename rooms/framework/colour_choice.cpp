#include "rooms/framework/colour_choice.h"

namespace rooms {

Coats::Coats(PropLayer& parent, std::string_view pattern, std::size_t count, Vec2 at) {
  for (std::size_t colour = 1; colour <= count; ++colour) {
    wet.emplace_back(parent, numbered(pattern, static_cast<int>(colour)), at);
  }
  finished = parent.family(pattern, Places(count, at), {.hidden = true});
}

ColourChoice::ColourChoice(StepRoom& room, Setup setup)
    : room_(room), setup_(std::move(setup)), doneButtonParkedAt_(setup_.doneButton.position()) {
  for (const Sprite& brush : setup_.brushes) brushes_.push_back({brush.position()});
  room.onPress([this](Vec2 point) {
    if (room_.isAt(setup_.waiting)) press(point);
  });
  room.onDrag([this](const Touch& touch) {
    if (inHand_) paint(*inHand_, touch.point);
  });
  room.onRelease([this] {
    if (!inHand_) return;
    play(putBackSound);
    sendHome(*inHand_, 0.5s);
  });
}

void ColourChoice::press(Vec2 point) {
  if (setup_.doneButton.contains(point)) {
    setup_.doneButton.setPosition(doneButtonParkedAt_);
    room_.endEvent();
    return setup_.done();
  }
  for (std::size_t colour = 0; colour < brushes_.size(); ++colour) {
    if (!brushes_[colour].resting && setup_.icons[colour].contains(point)) return pickUp(colour);
  }
}

void ColourChoice::pickUp(std::size_t colour) {
  inHand_ = colour;
  play(clickSound);
  room_.hint().dismiss();
  for (std::size_t other = 0; other < brushes_.size(); ++other) {
    if (other != colour) setup_.coats.wet[other].wipe();
  }
  setup_.coats.finished.hide();
  loop_.start("rubbing_cream.mp3");
  loop_.pause();
  // A return still under way would hide the brush in the hand.
  setup_.icons[colour].stopActions(this);
  setup_.brushes[colour].stopActions(this);
  setup_.icons[colour].hide();
  setup_.brushes[colour].show();
}

void ColourChoice::paint(std::size_t colour, Vec2 finger) {
  Node& tip = setup_.tips[colour];
  setup_.brushes[colour].setPosition(finger);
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
  sendHome(colour, 1s);
  brushes_[colour].resting = true;
  room_.after(1s, [this, colour] { brushes_[colour].resting = false; });
  setup_.doneButton.setPosition(setup_.doneButtonAt);
  room_.endEvent();
  setup_.painted(colour);
}

void ColourChoice::sendHome(std::size_t colour, Seconds flight) {
  inHand_.reset();
  loop_.stop();
  setup_.brushes[colour].runTagged(this, sequence(flyTo(flight, brushes_[colour].home), hide()));
  setup_.icons[colour].runTagged(this, showAfter(flight));
}

}  // namespace rooms
