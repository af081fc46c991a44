#include "platform/sdl/gl_window.h"

#include "platform/gles/surface.h"

namespace platform {
namespace {

Subsystem startVideo(GlWindow::Display display) {
  if (display == GlWindow::Display::None) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the event that SDL turns Ctrl-C into.
  } else {
    // Left to itself, SDL falls back on a driver that shows nothing. The user's SDL_VIDEODRIVER still comes first.
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
  }
  return Subsystem(SDL_INIT_VIDEO);
}

}  // namespace

GlWindow::GlWindow(Display display, const engine::SurfaceAttributes& asked) : video_(startVideo(display)) {
  const engine::SurfaceAttributes surface = surfaceForRenderer(asked);
  if (!video_.isRunning()) throw SdlError("cannot open a display");
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, surface.red);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, surface.green);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, surface.blue);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, surface.alpha);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, surface.depth);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, surface.stencil);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, surface.multisampling);

  constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_.reset(
      SDL_CreateWindow("Tidy Castle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fullWidth, fullHeight, flags));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  if (!context_) throw SdlError("cannot get an OpenGL ES 2 context");
}

}  // namespace platform
