#pragma once

#include "rooms/framework/tool.h"

namespace rooms {

/// Fifty bubbles that one tool raises and another rinses off. Each is worth a fiftieth of that tool's bar.
class Foam {
 public:
  /// The bubbles start too small to see; once raised, they wobble between the two sizes.
  Foam(Sprites bubbles, float size, float swollenSize);

  void raiseWith(Tool& soap, Bar& bar) const;
  void rinseWith(Tool& shower, Bar& bar) const;
  void wobbleInStep() const;
  void popAll() const;

 private:
  Sprites bubbles_;
  float size_;
  float swollenSize_;
};

/// Twenty drops swell and fall for ever: five from now, five a second later, and the rest a second after that.
void startDripping(const Sprites& drops);

}  // namespace rooms
