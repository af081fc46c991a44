#pragma once

#include "engine/application.h"
#include "platform/gles/renderer.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// A hidden window with a current OpenGL ES 2 context.
class GlWindow {
 public:
  enum class Display { Desktop, None };

  static constexpr int fullWidth = 768;
  static constexpr int fullHeight = 1024;

  /// Throws if there is no display or no context to be had.
  GlWindow(Display display, const engine::SurfaceAttributes& asked);

  SDL_Window* get() const { return window_.get(); }
  /// Shows the frame painted on it, telling the display server where it changed if it can be told.
  void swap(const Renderer::Change& change);

 private:
  /// Makes the window and its context, if it can.
  void open(const engine::SurfaceAttributes& surface);

  Subsystem video_;
  Owned<SDL_Window, SDL_DestroyWindow> window_;
  Owned<void, SDL_GL_DeleteContext> context_;
  /// Where SDL's own swap does no more than swap, the window can be swapped around it.
  bool swapsAroundSdl_ = false;
};

}  // namespace platform
