#pragma once

#include "platform/sdl/controls.h"
#include "platform/sdl/gl_window.h"
#include "platform/sdl/runner.h"

namespace platform {

/// The game's host on the desktop: a window, and the loop that drives the director.
class Launcher {
 public:
  /// Whether the window is swapped after a frame that changed nothing, which only keeps the display busy.
  enum class StillFrames { LeftOut, Swapped };

  /// Throws if there is no display or no GL context.
  Launcher(engine::Application& game, const std::filesystem::path& assets, const MissingAsset& onMissing,
           StillFrames stillFrames = StillFrames::LeftOut);

  /// Returns when the game ends or the window is closed.
  void run();

 private:
  using Clock = std::chrono::steady_clock;

  void handle(const SDL_Event& event);
  void setInBackground(bool inBackground);
  /// Sleeps until a frame is due and returns the time that it stands for, in whole frames.
  engine::Seconds awaitFrame();
  void fitGameToWindow();

  GlWindow window_;
  Runner game_;
  Controls controls_;
  Clock::time_point frameDue_;
  StillFrames stillFrames_;
  /// Whether the window must show the next frame even if it changed nothing, as when it has lost what it showed.
  bool mustShow_ = true;
};

}  // namespace platform
