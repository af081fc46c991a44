#pragma once

#include "rooms/hall/scenery.h"
#include "rooms/hall/steps.h"

namespace rooms::hall {

/// A job with the hall and its scenery at hand.
class HallJob : public TrayJob {
 protected:
  explicit HallJob(Scenery& scenery) : room(scenery.room), scenery(scenery) {}

  /// Points the bouncing arrow at the next thing to tap, and frees that.
  Action invitingTap(Node& target, Vec2 arrowAt) {
    return call([this, &target, arrowAt] {
      room.pointAt(arrowAt);
      room.handRun();
      set(target, State::Free);
    });
  }

  /// A tap on `target` opens its close-up, in which `first` is set up.
  void openOnTap(Node& target, TrayCloseUp& closeUp, Step first) {
    room.onTap(target, [this, &closeUp, first] {
      room.arrows()[0].hide();
      closeUp.open(room.setUp(first));
    });
  }

  TrayRoom& room;
  Scenery& scenery;
};

std::unique_ptr<TrayJob> makeLitter(Scenery& scenery);
std::unique_ptr<TrayJob> makeCleaning(Scenery& scenery);
std::unique_ptr<TrayJob> makeSpeaker(Scenery& scenery);
std::unique_ptr<TrayJob> makeTracing(Scenery& scenery);
std::unique_ptr<TrayJob> makeCarving(Scenery& scenery);
std::unique_ptr<TrayJob> makeClock(Scenery& scenery);
std::unique_ptr<TrayJob> makeDecoration(Scenery& scenery);

}  // namespace rooms::hall
