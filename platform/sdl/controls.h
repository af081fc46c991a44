#pragma once

#include <SDL.h>

#include "engine/geometry.h"
#include "platform/gles/renderer.h"

namespace platform {

/// The largest centred 3:4 area of a window.
Viewport gameArea(int width, int height);

/// From a point of the window, counted from its upper left corner, to design units. A drag that leaves the game's
/// area runs along its edge, as a finger would on a device.
engine::Vec2 designPoint(Viewport area, engine::Vec2 point);

/// Turns the mouse into the director's one finger, and Escape into the back key. SDL reports the first finger on a
/// touch screen as the mouse, and no other.
class Controls {
 public:
  /// `area` is the game's part of the window, in the units of the window's events.
  void handle(const SDL_Event& event, Viewport area);

 private:
  bool escapeHeld_ = false;
};

}  // namespace platform
