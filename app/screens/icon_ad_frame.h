#pragma once

#include "engine/sprite.h"

namespace app {

/// The pulsing frame around the host's icon ad.
class IconAdFrame : public engine::Sprite {
 public:
  IconAdFrame(engine::Vec2 withoutAd, int z);

  /// If the host has an icon ad, moves to `at` and asks for the ad at `adAt`; if not, stays where it is.
  void placeAd(engine::Vec2 at, engine::Vec2 adAt);
};

}  // namespace app
