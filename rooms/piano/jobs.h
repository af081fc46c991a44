#pragma once

#include "rooms/piano/scenery.h"
#include "rooms/piano/steps.h"

namespace rooms::piano {

/// What is carried rides a little above the finger.
constexpr Vec2 aboveFinger{0, 30};
constexpr const char* dropSound = "bring2.mp3";

/// The little hop with which something settles where it has been put.
inline Action settleAt(Vec2 place) { return sequence(wait(0.2s), jumpTo(0.3s, place, 30)); }

inline Action changePicture(Sprite& sprite, const char* picture) {
  return call([&sprite, picture] { sprite.setPicture(picture); });
}

/// A job with the piano room and its scenery at hand.
class PianoJob : public TrayJob {
 protected:
  explicit PianoJob(Scenery& scenery) : room(scenery.room), scenery(scenery) {}

  void inviteTap(Vec2 at) const {
    tapBox.setPosition(at);
    tapHand.setPosition(at);
    tapHand.show();
  }

  /// Answers the tap that the hand has asked for. The tap box is left in the state `tapped`.
  void openCloseUp(TrayCloseUp& closeUp, State tapped, const Action& opened) const {
    tapHand.hide();
    set(tapBox, tapped);
    closeUp.open(opened);
  }

  TrayRoom& room;
  Scenery& scenery;
  Sprite& tapBox = room.headUp().tapBox;
  Sprite& tapHand = room.headUp().tapHand;
};

std::unique_ptr<TrayJob> makeObjects(Scenery& scenery);
std::unique_ptr<TrayJob> makeCabinet(Scenery& scenery);
std::unique_ptr<TrayJob> makeCables(Scenery& scenery);
std::unique_ptr<TrayJob> makePolishing(Scenery& scenery);
std::unique_ptr<TrayJob> makeDiamonds(Scenery& scenery);
std::unique_ptr<TrayJob> makeAssembly(Scenery& scenery);
std::unique_ptr<TrayJob> makeKeyboard(Scenery& scenery);

}  // namespace rooms::piano
