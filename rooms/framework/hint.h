#pragma once

#include <optional>

#include "rooms/framework/prop_layer.h"

namespace rooms {

/// The pointer that shows the next gesture. A request writes its points at once, and the hint reads them as it starts.
/// Dismissing it also calls off a hint still to come, so that no pointer shows beside a tool in hand; a child who lets
/// go with the job undone gets that hint after all, since it has never been seen.
class Hint {
 public:
  enum class Mode { Drag = 1, Tap = 2, Off = 100 };

  /// A drag hint slides to its end in `dragSlide`, and is back at its start for the next round after `dragRound`.
  static constexpr Seconds dragSlide = 2s;
  static constexpr Seconds dragRound = 2.5s;

  explicit Hint(PropLayer& room) : room_(room) {}
  Hint(const Hint&) = delete;
  Hint& operator=(const Hint&) = delete;

  /// The pointer is added last, so that it lies over the buttons.
  void addPointer();
  Sprite& pointer() const { return *Hint_Pointer; }

  void dragAfter(Seconds delay, Vec2 from, Vec2 to);
  /// Where the last drag ends, and a new end for it, from its next showing on.
  Vec2 dragEnd() const { return Hint_B; }
  void aimDragAt(Vec2 to) { Hint_B = to; }
  void tapAfter(Seconds delay, Vec2 at);
  void dismiss();
  /// The finger has let go with the job undone: a hint that was called off before it ever showed comes after what was
  /// left of its delay, or after the flight home of what was let go if that is longer.
  void comeBackIfNeverSeen();
  /// Replaces whatever hint is running.
  void GenRightPointer_Method(Mode mode);

  /// Shows the last drag once more.
  const Callback dragAgain = [this] { GenRightPointer_Method(Mode::Drag); };
  const Callback tapAgain = [this] { GenRightPointer_Method(Mode::Tap); };
  /// The same, once what was let go has flown home.
  Action dragAgainAfterReturn() const { return sequence(wait(0.5s), call(dragAgain)); }

 private:
  PropLayer& room_;
  Sprite* Hint_Pointer = nullptr;
  Vec2 Hint_A;  ///< where a drag starts
  Vec2 Hint_B;  ///< where it ends
  Vec2 Hint_C;  ///< where to tap
  struct CalledOff {
    Mode mode;
    Seconds left;
  };
  std::optional<CalledOff> calledOff_;
};

}  // namespace rooms
