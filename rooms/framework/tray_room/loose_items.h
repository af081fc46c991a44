#pragma once

#include "rooms/framework/tray_room/tray_carrier.h"

namespace rooms {

/// Things that are dragged one at a time. One that is let go before its job has made it busy flies back to its place.
class LooseItems {
 public:
  using Handler = std::function<void(std::size_t index)>;

  struct Habits {
    Places homes;
    Vec2 lift{};  ///< from the finger to the item
    State free = State::Free;
    State held = State::Held;
    Sprites handles{};  ///< what the finger must touch, if not the items themselves
  };

  LooseItems(TrayRoom& room, Sprites items, Habits habits);
  LooseItems(const LooseItems&) = delete;
  LooseItems& operator=(const LooseItems&) = delete;

  Sprite& operator[](std::size_t index) const { return items_[index]; }
  /// The item in hand has found its place. Returns whether it was the last.
  bool place(std::size_t index);

  // What the job adds, each run after the item has done its own part.
  Handler onPickUp;
  Handler onMove;
  Handler onReturn;

 private:
  void pickUpAt(Vec2 point);
  void letGo(std::size_t index);

  Sprites items_;
  Habits habits_;
  TrayCarrier carrier_;
  std::size_t placed_ = 0;
};

}  // namespace rooms
