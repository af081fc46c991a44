#pragma once

#include "engine/sprite.h"

namespace engine {

/// A picture that takes every touch which lands on it, and reports what becomes of the touch.
class Button : public Sprite {
 public:
  enum class Event { Began, Moved, Ended, Cancelled };

  explicit Button(const std::string& picture) : Sprite(picture) { listenToTouches(Touches::Swallowed); }

  void onEvent(std::function<void(Event)> handler) { handler_ = std::move(handler); }

 private:
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& /*touch*/) override { handler_(Event::Moved); }
  void onTouchEnded(const Touch& touch) override;
  bool isUnder(const Touch& touch) const { return contains(parent()->fromScreen(touch.point)); }

  std::function<void(Event)> handler_ = [](Event) {};
};

}  // namespace engine
