/*
 * Keeps a list of the indexes in hand, and moves things between the hand and their homes. A
 * pick-up adds to the list, a drag moves what is in it, and letting go empties it before a flight
 * begins. Flights and icon swaps run under one tag, the carrier itself, so that a new pick-up can
 * stop them without touching the nodes' other actions.
 */
#include "rooms/framework/carrier.h"

#include <utility>

namespace rooms {

Carrier::Carrier(StepRoom& room, std::vector<Thing> things, OnRelease onRelease)
    : room_(room), things_(std::move(things)), onRelease_(onRelease) {}

Carrier::Carrier(StepRoom& room, const Sprites& held, const Places& homes, const Sprites& icons, OnRelease onRelease)
    : Carrier(room, {}, onRelease) {
  for (std::size_t index = 0; index < held.size(); ++index) {
    // homes.at() throws if there are fewer homes than things; icons, unless empty, needs one for
    // each thing too.
    things_.push_back(
        {.held = held[index], .icon = icons.size() > 0 ? &icons[index] : nullptr, .home = homes.at(index)});
  }
}

const Node& Carrier::handle(std::size_t index) const {
  const Thing& thing = things_[index];
  return thing.icon != nullptr ? *thing.icon : thing.held;
}

void Carrier::pickUp(std::size_t index) {
  cancelReturn(index);
  takeBack(index);
  const Thing& thing = things_[index];
  room_.hint().dismiss();
  play(clickSound);
  if (thing.icon != nullptr) thing.icon->hide();
  thing.held.show();
}

void Carrier::follow(Vec2 finger) const {
  for (const std::size_t index : inHand_) things_[index].held.setPosition(finger);
}

void Carrier::letGo() {
  for (const std::size_t index : std::exchange(inHand_, {})) {
    play(putBackSound);
    sendHome(index, 0.5s);
  }
  hintAgain();
}

void Carrier::letGoInPlace() {
  putDown();
  hintAgain();
}

void Carrier::hintAgain() {
  if (onRelease_ == OnRelease::HintAgain) {
    whileReturning(room_, room_.hint().dragAgainAfterReturn());
  } else {
    room_.hint().comeBackIfNeverSeen();
  }
}

void Carrier::arrive(const char* sound) {
  putDown();
  play(sound);
  room_.endEvent();
}

void Carrier::sendHome(Seconds flight) {
  // Read before putDown() empties the list. With nothing in hand, thing 0 flies home.
  const std::size_t index = isInHand() ? inHand() : 0;
  putDown();
  sendHome(index, flight);
}

void Carrier::sendHome(std::size_t index, Seconds flight) {
  const Thing& thing = things_[index];
  Action home = flyTo(flight, thing.home);
  if (thing.icon != nullptr) home = sequence(home, hide());
  // Last in the sequence, so that stopping the flight on a pick-up also drops the callback.
  if (returned_) home = sequence(home, call([this, index] { returned_(index); }));
  thing.held.runTagged(this, home);
  if (thing.icon != nullptr) thing.icon->runTagged(this, showAfter(flight));
}

void Carrier::whileReturning(Node& node, const Action& action) {
  node.runTagged(this, action);
  returning_.add(node);
}

void Carrier::cancelReturn(std::size_t index) {
  const Thing& thing = things_[index];
  thing.held.stopActions(this);
  if (thing.icon != nullptr) thing.icon->stopActions(this);
  // These nodes are not tied to one thing, so catching any thing cancels all of their returns.
  for (Node& node : returning_) node.stopActions(this);
  returning_ = {};
}

}  // namespace rooms
