#pragma once

#include "rooms/framework/motions.h"

namespace rooms {

/// The panel that brings tools in from the side, and takes them away again.
struct Tray {
  Node& panel;
  Vec2 inward;

  static constexpr Seconds slide = 1s;

  /// Returns when the load lies still in reach, which is the earliest that its hint may show.
  Seconds comeIn(Seconds delay, const Nodes& load = {}) const {
    carry(load, sequence(wait(delay), slideIn(inward, slide)));
    return delay + slide;
  }
  void goOut(Seconds delay, const Nodes& load = {}) const {
    carry(load, sequence(wait(delay), slideOut(-inward, slide)));
  }
  void carry(const Nodes& load, const Action& motion) const {
    panel.run(motion);
    load.run(motion);
  }
};

}  // namespace rooms
