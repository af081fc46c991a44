#pragma once

#include "engine/sprite.h"

namespace app {

/// Opens the sponsor's video page. It grows out of nothing after a second and then pulses between two scales.
class ChannelButton : public engine::Sprite {
 public:
  ChannelButton(engine::Vec2 at, float large, float small);

  /// Returns whether it took the tap. Having taken one, it takes no other for a second.
  bool takeTap(engine::Vec2 point);
};

}  // namespace app
