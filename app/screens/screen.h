#pragma once

#include <string>

#include "engine/layer.h"
#include "engine/sprite.h"

namespace app {

/// One of the screens around the rooms. It claims every touch and acts the moment the finger goes down.
class Screen : public engine::Layer {
 protected:
  explicit Screen(const std::string& background);

  /// The point is in the layer's own space.
  virtual void onTap(engine::Vec2 point) = 0;

 private:
  bool onTouchBegan(const engine::Touch& touch) final;
};

inline constexpr engine::Vec2 screenCentre{384, 512};

void playClick();
void playWhoosh();
void openMoreApps();
/// If there is no such room, the running scene stays.
void openRoom(int number);

/// Scales to one size and then to the other, half a second each, for ever.
engine::Action pulse(float first, float second);
/// Adds the princess's closed eyelids, which show only while she blinks.
void addEyelids(engine::Node& screen, const std::string& picture, engine::Vec2 at);

}  // namespace app
