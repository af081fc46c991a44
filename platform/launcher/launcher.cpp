/*
 * Plays the game in a desktop window. The constructor readies the window, and `run` then loops
 * until the director has ended: it waits for the frame's time, handles events, advances the game,
 * and draws and swaps what must be seen. `frameDue_` keeps the pace, and `mustShow_` asks for a
 * whole frame even where nothing changed.
 */
#include "platform/launcher/launcher.h"

#include <SDL_image.h>

#include <algorithm>
#include <thread>
#include <utility>

namespace platform {
namespace {

/// At full size if the display has room for that and a title bar, or else smaller.
void fitToDisplay(SDL_Window* window) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window), &display) != 0) return;
  // A tenth of the height is left for the title bar: of 1000 usable units the game may take 900.
  const Viewport fitting =
      gameArea(std::min(display.w, GlWindow::fullWidth), std::min(display.h * 9 / 10, GlWindow::fullHeight));
  SDL_SetWindowSize(window, fitting.width, fitting.height);
  SDL_SetWindowPosition(window, display.x + (display.w - fitting.width) / 2,
                        display.y + (display.h - fitting.height) / 2);
}

// Measured in window units for the mouse and in pixels for drawing, which differ on high-density
// displays.
Viewport gameAreaBy(void (*measure)(SDL_Window*, int*, int*), SDL_Window* window) {
  int width = 0;
  int height = 0;
  measure(window, &width, &height);
  return gameArea(width, height);
}

}  // namespace

Launcher::Launcher(engine::Application& game, const std::filesystem::path& assets, const MissingAsset& onMissing,
                   StillFrames stillFrames)
    : window_(GlWindow::Display::Desktop, game.surfaceAttributes()),
      game_(game, assets, onMissing),
      stillFrames_(stillFrames) {
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_StopTextInput();
  if (const Surface icon{IMG_Load((assets / "icon.png").c_str())}) SDL_SetWindowIcon(window_.get(), icon.get());
  SDL_SetWindowMinimumSize(window_.get(), GlWindow::fullWidth / 4, GlWindow::fullHeight / 4);
  fitToDisplay(window_.get());
  SDL_ShowWindow(window_.get());
  SDL_GL_SetSwapInterval(1);
}

void Launcher::run() {
  fitGameToWindow();
  game_.launch();
  // Set after the launch, so the time that it took does not count as frames missed.
  frameDue_ = Clock::now();
  SDL_Event event;
  while (!game_.director().hasEnded()) {
    if (game_.isInBackground()) {
      if (SDL_WaitEvent(&event) != 0) handle(event);
      continue;
    }
    const engine::Seconds passed = awaitFrame();
    while (SDL_PollEvent(&event) != 0) handle(event);
    fitGameToWindow();
    // `mustShow_` is left as it was, so a whole frame that is owed waits for a later pass.
    if (game_.advance(passed) == 0) continue;
    const bool mustShow = std::exchange(mustShow_, stillFrames_ == StillFrames::Swapped);
    const bool changed = game_.draw(mustShow ? Runner::Swap::Always : Runner::Swap::IfChanged);
    // A frame that changed nothing is on the screen already; sending it again would only keep the display busy.
    if (mustShow) {
      window_.swap({.parts = {}, .everywhere = true});
    } else if (changed) {
      window_.swap(game_.renderer().lastChange());
    }
  }
}

void Launcher::handle(const SDL_Event& event) {
  if (event.type == SDL_QUIT) game_.director().end();
  if (event.type == SDL_WINDOWEVENT) {
    switch (event.window.event) {
      case SDL_WINDOWEVENT_MINIMIZED:
      case SDL_WINDOWEVENT_HIDDEN: setInBackground(true); break;
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_MAXIMIZED:
      case SDL_WINDOWEVENT_SHOWN: setInBackground(false); break;
      case SDL_WINDOWEVENT_EXPOSED: mustShow_ = true; break;
      case SDL_WINDOWEVENT_SIZE_CHANGED:
        // The bars beside the game may have grown where the game has not.
        game_.renderer().repaintAll();
        break;
      default: break;
    }
  }
  if (!game_.isInBackground()) controls_.handle(event, gameAreaBy(SDL_GetWindowSize, window_.get()));
}

void Launcher::setInBackground(bool inBackground) {
  // SDL may report one change by several events; acting on a repeat would reset the pace again.
  if (game_.isInBackground() == inBackground) return;
  game_.setInBackground(inBackground);
  frameDue_ = Clock::now();
  mustShow_ = true;
}

engine::Seconds Launcher::awaitFrame() {
  std::this_thread::sleep_until(frameDue_);
  const engine::Seconds frame = game_.director().frameInterval();
  const auto interval = std::chrono::duration_cast<Clock::duration>(frame);
  // Counts the frames due, the late ones included: with an interval of 20 ms and a wake 50 ms
  // late, 1 + 50 / 20 is 3, so 60 ms are returned and the next frame is due in 10 ms. Moving on by
  // whole intervals keeps lateness from adding up. The interval must not be 0.
  const auto frames = 1 + (Clock::now() - frameDue_) / interval;
  frameDue_ += frames * interval;
  return frames * frame;
}

void Launcher::fitGameToWindow() { game_.fit(gameAreaBy(SDL_GL_GetDrawableSize, window_.get())); }

}  // namespace platform
