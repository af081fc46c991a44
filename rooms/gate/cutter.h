#pragma once

#include "rooms/framework/tool.h"

namespace rooms::gate {

/// The garden shears. They are two pictures, open and closed, that travel together and show in turn.
struct Cutter {
  Cutter(StepRoom& room, AnyStep waiting, OnRelease onRelease);

  /// Hops to a place and closes for a while; moves on and closes again, if there is more to cut; flies home.
  void cut(Vec2 at, float turn, Seconds closedFor, std::optional<Vec2> onward) const;

  Sprite& icon;
  Sprites blades;
  Tool tool;
};

}  // namespace rooms::gate
