#pragma once

#include <optional>

#include "rooms/framework/tray_room/tray_room.h"

namespace rooms {

/// A tool's two pictures: the icon that waits, and the one in the finger. For a few tools they are one node.
struct ToolPictures {
  Sprite& icon;
  Sprite& held;
};

/// A tool of a tray room. It follows the finger and, let go, flies back to where the hint starts.
class TrayTool {
 public:
  struct Habits {
    const char* loop = nullptr;      ///< started paused at each pick-up
    std::optional<Vec2> hitBoxAt{};  ///< from where the tool was before the move, so the box trails by one move
    std::optional<float> hitBoxScale{};
    Node* particle = nullptr;
    Vec2 particleAt{};
    bool bringsBar = false;  ///< at the first pick-up
    bool hintsOnReturn = false;
    Action (*returnEasing)(const Action&) = backIn;
    const char* returnSound = flyBackSound;
  };

  TrayTool(TrayRoom& room, ToolPictures pictures, const Habits& habits);
  TrayTool(const TrayTool&) = delete;
  TrayTool& operator=(const TrayTool&) = delete;
  virtual ~TrayTool() = default;

  /// The icon slides in from the right, while the tool itself goes down out of view.
  void bringIcon(Callback then) const;
  /// The icon leaves to the right, and the hidden tool upward.
  void sendAway() const;
  /// Icon and tool slide in from the right together. `then` runs once they have arrived.
  void bringBoth(Callback then);
  /// Icon and tool leave to the right together.
  void sendBothAway() const;
  /// Until this is called the tool cannot be picked up.
  void unlock() { arrived_ = true; }
  /// The tool has slid in: it is unlocked, and its held picture hides.
  void arrived();
  /// Hides the held picture and brings the icon back.
  void putDown() const;
  /// Where the finger holds the tool for its working end to be on `target`.
  Vec2 heldOver(Vec2 target) const { return target - habits_.hitBoxAt.value_or(Vec2{}); }

  TrayRoom& room;
  Sprite& icon;
  Sprite& held;
  LoopSound loop;

  // What the job adds, each run after the tool has done its own part.
  Callback onPickUp;
  Callback onMove;
  Callback onRelease;
  Callback onReturn;

 protected:
  void showParticle(bool shown) const;

 private:
  bool hasIcon() const { return &icon != &held; }
  void pickUp();
  void follow(Vec2 finger);
  void letGo();
  void land();

  Habits habits_;
  bool arrived_ = false;
  bool barBrought_ = false;
};

}  // namespace rooms
