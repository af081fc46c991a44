#pragma once

#include "rooms/framework/prop_layer.h"

namespace rooms {

/// The pointer that shows the next gesture. A request writes its points at once, and the hint reads them as it starts.
class Hint {
 public:
  enum class Mode { Drag = 1, Tap = 2, Off = 100 };

  explicit Hint(PropLayer& room) : room_(room) {}

  /// The pointer is added last, so that it lies over the buttons.
  void addPointer();
  Sprite& pointer() const { return *Hint_Pointer; }

  void aim(Vec2 from, Vec2 to);
  void dragAfter(Seconds delay, Vec2 from, Vec2 to);
  void tapAfter(Seconds delay, Vec2 at);
  void dismiss() { GenRightPointer_Method(Mode::Off); }
  /// Replaces whatever hint is running.
  void GenRightPointer_Method(Mode mode);

 private:
  PropLayer& room_;
  Sprite* Hint_Pointer = nullptr;
  Vec2 Hint_A;  ///< where a drag starts
  Vec2 Hint_B;  ///< where it ends
  Vec2 Hint_C;  ///< where to tap
};

}  // namespace rooms
