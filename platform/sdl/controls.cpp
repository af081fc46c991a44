/*
 * Converts window positions to the game's design units and feeds SDL's events to the director's
 * input. A press must begin inside the game's area, but moves and releases are passed on wherever
 * they happen, so that a drag may leave the area and still end.
 */
#include "platform/sdl/controls.h"

#include <algorithm>
#include <utility>

#include "engine/director.h"

namespace platform {
namespace {

using engine::director;

bool isInside(Viewport area, int x, int y) {
  return x >= area.x && x < area.x + area.width && y >= area.y && y < area.y + area.height;
}

engine::Vec2 designPoint(Viewport area, int x, int y) {
  return designPoint(area, {static_cast<float>(x), static_cast<float>(y)});
}

}  // namespace

engine::Vec2 designPoint(Viewport area, engine::Vec2 point) {
  // In an area that starts at 100 and is 600 wide, a point at 400 gives 0.5, and one at 50 is held
  // at 0.
  const auto share = [](float offset, int extent) {
    return std::clamp(offset / static_cast<float>(extent), 0.0f, 1.0f);
  };
  const engine::Size frame = director().frameSize();
  return director().fromPixel({share(point.x - static_cast<float>(area.x), area.width) * frame.width,
                               share(point.y - static_cast<float>(area.y), area.height) * frame.height});
}

Viewport gameArea(int width, int height) {
  // The side that is too long gives way: a window of 1000 by 800 gets an area of 600 by 800,
  // starting at x 200. At least 1 is kept, because `designPoint` divides by these.
  const int areaWidth = std::max(1, std::min(width, height * 3 / 4));
  const int areaHeight = std::max(1, std::min(height, width * 4 / 3));
  return {(width - areaWidth) / 2, (height - areaHeight) / 2, areaWidth, areaHeight};
}

void Controls::handle(const SDL_Event& event, Viewport area) {
  engine::Input& input = director().input();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT && isInside(area, event.button.x, event.button.y)) {
        input.touchDown(designPoint(area, event.button.x, event.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if ((event.motion.state & SDL_BUTTON_LMASK) != 0)
        input.touchMove(designPoint(area, event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.touchUp();
      break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_ESCAPE) escapeHeld_ = true;
      break;
    case SDL_KEYUP:
      // Counts only if the press was seen here too, and clears the mark for the next one.
      if (event.key.keysym.sym == SDLK_ESCAPE && std::exchange(escapeHeld_, false)) input.keyReleased();
      break;
    case SDL_WINDOWEVENT:
      // The release may go to another window, which would leave the touch down.
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.touchCancel();
      break;
    default: break;
  }
}

}  // namespace platform
