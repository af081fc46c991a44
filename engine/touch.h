#pragma once

#include "engine/geometry.h"

namespace engine {

/// The one finger that is followed, in design units on the screen.
struct Touch {
  Vec2 point;
  Vec2 previous;
  bool cancelled = false;  ///< it ended because it was taken away, not because the finger lifted
};

/// Whether the listeners below still get a touch that this one has claimed.
enum class Touches { Ignored, Shared, Swallowed };

}  // namespace engine
