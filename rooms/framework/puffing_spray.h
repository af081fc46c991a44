#pragma once

#include "rooms/framework/tool.h"

namespace rooms {

/// A spray bottle that puffs while it is held: the bottle takes turns with its pressed picture and the mist.
class PuffingSpray {
 public:
  struct Setup {
    AnyStep waiting;
    Sprite& bottle;
    Sprite& pressed;
    Node& mist;
    Vec2 home;
    Vec2 mistHome;
    Rider hitBox;
    /// From the finger to the nozzle.
    Vec2 mistOffset;
  };

  PuffingSpray(StepRoom& room, const Setup& setup);
  PuffingSpray(const PuffingSpray&) = delete;
  PuffingSpray& operator=(const PuffingSpray&) = delete;

  /// The bottle shows as it stands, and neither the pressed one nor the mist.
  void stopPuffing() const;
  /// The job is done: the puffing stops, and the bottle flies home.
  void finish();

  Tool tool;

 private:
  Sprite& bottle_;
  Sprite& pressed_;
  Node& mist_;
};

}  // namespace rooms
