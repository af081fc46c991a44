#include "platform/sdl/gl_window.h"

#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "platform/gles/surface.h"
#include "platform/gles/window_buffer.h"

namespace platform {
namespace {

/// Each thread that the GNU allocator gives a heap of its own, as it does the rasteriser's and the decoders', strands
/// freed memory there. So all share one, which must be settled before the first of those threads starts.
void shareOneHeap() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
#endif
}

/// A software rasteriser paints each frame on as many threads as the machine has cores. Most frames change a small
/// part of the screen, and waking that many threads for it takes more of the processor than the painting does; a
/// few paint even a whole screen in a fraction of a frame. The user's own setting comes first. Like the heap, it must
/// be settled before the rasteriser starts.
void keepRasteriserThreadsFew() {
  constexpr unsigned mostThreads = 4;
  const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1U, mostThreads);
  setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
}

Subsystem startVideo(GlWindow::Display display) {
  shareOneHeap();
  keepRasteriserThreadsFew();
  if (display == GlWindow::Display::None) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the event that SDL turns Ctrl-C into.
  } else {
    // Left to itself, SDL falls back on a driver that shows nothing. The user's SDL_VIDEODRIVER still comes first.
    const bool wayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
    // Through EGL rather than GLX, a window can say how old its pixels are, or keep them, so that a frame is painted
    // on it only where it changed.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  }
  return Subsystem(SDL_INIT_VIDEO);
}

void askFor(const engine::SurfaceAttributes& surface) {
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
}

}  // namespace

GlWindow::GlWindow(Display display, const engine::SurfaceAttributes& asked) : video_(startVideo(display)) {
  if (!video_.isRunning()) throw SdlError("cannot open a display");
  open(surfaceForRenderer(asked));
  if (!context_ && display == Display::Desktop) {
    // Without EGL, SDL still reaches OpenGL ES through GLX, once its video has started again.
    SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "0");
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw SdlError("cannot open a display");
    open(surfaceForRenderer(asked));
  }
  if (!context_) throw SdlError("cannot get an OpenGL ES 2 context");
  keepWindowBufferThroughSwaps();
  // Elsewhere, as on Wayland, SDL's swap waits for the compositor's frame too.
  const char* driver = SDL_GetCurrentVideoDriver();
  swapsAroundSdl_ = driver != nullptr && std::string_view(driver) == "x11";
}

void GlWindow::swap(const Renderer::Change& change) {
  // Where all of it changed, or none of it, as when it is shown again, all of it goes.
  const bool inParts = !change.everywhere && !change.parts.empty();
  if (!swapsAroundSdl_ || !inParts || !swapWindowWithDamage(change.parts)) SDL_GL_SwapWindow(window_.get());
}

void GlWindow::open(const engine::SurfaceAttributes& surface) {
  askFor(surface);
  constexpr Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  window_.reset(
      SDL_CreateWindow("Tidy Castle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, fullWidth, fullHeight, flags));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
}

}  // namespace platform
