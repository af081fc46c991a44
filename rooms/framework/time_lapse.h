#pragma once

#include "rooms/framework/room.h"

namespace rooms {

/// A ticking clock that stands over the room while an hour goes by in eight seconds.
class TimeLapse {
 public:
  static constexpr Seconds duration = 8s;

  explicit TimeLapse(Room& room);

  void runAfter(Seconds delay) const;

 private:
  Room& room_;
  Sprite& Clock_Backdrop;
  Sprite& Clock_Pendulum;
  Sprite& Clock_Face;
  Sprite& Clock_Hour_Hand;
  Sprite& Clock_Minute_Hand;
};

}  // namespace rooms
