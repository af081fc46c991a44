#pragma once

#include "rooms/framework/step_room.h"

namespace rooms {

/// The plate at the side of the screen on which every job's bar stands.
class BarPlate {
 public:
  struct Place {
    Vec2 parkedAt;
    Vec2 inward;
    Vec2 barsAt;
  };
  static constexpr Place left{{-444.8, 575.1}, {500, 0}, {56.4, 565.18}};
  static constexpr Place right{{1215.2, 560.1}, {-500, 0}, {716.4, 550.2}};

  BarPlate(StepRoom& room, const Place& place);

  /// Stands in view from the start, where it shows nothing while it is empty.
  Bar& addBar();
  void comeIn(Seconds delay);
  /// Stands in its place at once, without a slide.
  void appear() { plate_.setPosition(place_.parkedAt + place_.inward); }
  /// Takes the finished job's bar away with it, for good.
  void goOut(Seconds delay, Bar& finished);

 private:
  StepRoom& room_;
  Place place_;
  Sprite& plate_;
};

/// Runs `done` once, in the move that fills the bar.
void whenFull(StepRoom& room, Bar& bar, Callback done);

}  // namespace rooms
