#pragma once

#include <optional>

#include "rooms/framework/tray_room/tray_room.h"

namespace rooms {

/// How a tray room's things are carried, one at a time: picked up with a touch, and the hand goes; let go, a thing
/// flies back and lands with a whoosh. Each job keeps the states of its things itself.
class TrayCarrier {
 public:
  explicit TrayCarrier(TrayRoom& room, Vec2 lift = {}) : room_(room), lift_(lift) {}
  TrayCarrier(const TrayCarrier&) = delete;
  TrayCarrier& operator=(const TrayCarrier&) = delete;

  bool isInHand() const { return inHand_.has_value(); }
  std::size_t inHand() const { return *inHand_; }

  /// Stops whatever still moves the thing, such as its flight back.
  void pickUp(Sprite& thing, std::size_t index = 0);
  void follow(Vec2 finger) const { held_->setPosition(finger + lift_); }
  /// It has found its place, and leaves the hand for good.
  void putDown() { inHand_.reset(); }
  /// It leaves the hand and makes its way back; `landed` runs once it is there.
  void letGo(
      const Action& flight, Callback landed = [] {});

 private:
  TrayRoom& room_;
  Vec2 lift_;
  Sprite* held_ = nullptr;
  std::optional<std::size_t> inHand_;
};

}  // namespace rooms
