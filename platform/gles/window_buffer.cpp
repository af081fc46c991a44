#include "platform/gles/window_buffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "platform/gles/extensions.h"

namespace platform {
namespace {

bool tellsAge(EGLDisplay display) {
  // Asked before every frame, of the same display.
  static EGLDisplay known = EGL_NO_DISPLAY;
  static bool tells = false;
  if (display == known) return tells;
  known = display;
  tells = listsExtension(eglQueryString(display, EGL_EXTENSIONS), "EGL_EXT_buffer_age");
  return tells;
}

}  // namespace

std::optional<int> ageOfWindowBuffer() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return std::nullopt;
  EGLint age = 0;
  if (tellsAge(display) && eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE) return age;
  EGLint swap = 0;
  if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &swap) == EGL_TRUE && swap == EGL_BUFFER_PRESERVED) return 1;
  return std::nullopt;
}

void keepWindowBufferThroughSwaps() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE || tellsAge(display)) return;
  // Refused where the surface's configuration cannot keep them.
  eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
}

}  // namespace platform
