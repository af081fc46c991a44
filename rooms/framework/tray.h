#pragma once

#include "rooms/framework/motions.h"

namespace rooms {

/// The panel that brings tools in from the side, and takes them away again.
struct Tray {
  Node& panel;
  Vec2 inward;

  void comeIn(Seconds delay, const Nodes& load = {}) const { carry(load, sequence(wait(delay), slideIn(inward))); }
  void goOut(Seconds delay, const Nodes& load = {}) const { carry(load, sequence(wait(delay), slideOut(-inward))); }
  void carry(const Nodes& load, const Action& motion) const {
    panel.run(motion);
    load.run(motion);
  }
};

}  // namespace rooms
