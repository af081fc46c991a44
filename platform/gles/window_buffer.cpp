/*
 * Finds out through EGL how old the window's pixels are, and swaps the window with a list of the
 * parts that changed. Both rest on optional extensions, whose lookup is remembered for the last
 * display asked about, so that asking each frame costs little. Without a current display or
 * surface, the functions report that they know or did nothing.
 */
#include "platform/gles/window_buffer.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cmath>
#include <utility>
#include <vector>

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

SwapWithDamage swapWithDamageOfDisplay() {
  const EGLDisplay display = eglGetCurrentDisplay();
  // Looked for before every swap, on the same display.
  static EGLDisplay known = EGL_NO_DISPLAY;
  static SwapWithDamage swap = nullptr;
  if (display == known) return swap;
  known = display;
  // Forgets the previous display's function, which the loop would otherwise take as already found.
  swap = nullptr;
  const char* extensions = display != EGL_NO_DISPLAY ? eglQueryString(display, EGL_EXTENSIONS) : nullptr;
  for (const auto& [extension, function] :
       {std::pair{"EGL_KHR_swap_buffers_with_damage", "eglSwapBuffersWithDamageKHR"},
        {"EGL_EXT_swap_buffers_with_damage", "eglSwapBuffersWithDamageEXT"}}) {
    // The KHR name is tried first; the EXT one serves if that is not listed or its address comes
    // back null.
    if (swap == nullptr && listsExtension(extensions, extension)) {
      swap = reinterpret_cast<SwapWithDamage>(eglGetProcAddress(function));
    }
  }
  return swap;
}

bool swapWindowWithDamage(std::span<const engine::Box> changed, SwapWithDamage swap) {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (swap == nullptr || display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return false;
  std::vector<EGLint> boxes;
  boxes.reserve(4 * changed.size());
  for (const engine::Box& box : changed) {
    // Rounds outwards, so that pixels touched in part are included: left 2.3 and right 5.1 give x
    // = 2 and width 6 - 2 = 4.
    const auto left = static_cast<EGLint>(std::floor(box.left));
    const auto bottom = static_cast<EGLint>(std::floor(box.bottom));
    boxes.insert(boxes.end(), {left, bottom, static_cast<EGLint>(std::ceil(box.right)) - left,
                               static_cast<EGLint>(std::ceil(box.top)) - bottom});
  }
  return swap(display, surface, boxes.data(), static_cast<EGLint>(changed.size())) == EGL_TRUE;
}

std::optional<int> ageOfWindowBuffer() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE) return std::nullopt;
  EGLint age = 0;
  // An age of 0 is passed on as it is, and differs from none: the window did answer, but its
  // pixels are of no use.
  if (tellsAge(display) && eglQuerySurface(display, surface, EGL_BUFFER_AGE_EXT, &age) == EGL_TRUE) return age;
  EGLint swap = 0;
  // A preserved buffer still holds what was last swapped, hence an age of 1.
  if (eglQuerySurface(display, surface, EGL_SWAP_BEHAVIOR, &swap) == EGL_TRUE && swap == EGL_BUFFER_PRESERVED) return 1;
  return std::nullopt;
}

void keepWindowBufferThroughSwaps() {
  const EGLDisplay display = eglGetCurrentDisplay();
  const EGLSurface surface = eglGetCurrentSurface(EGL_DRAW);
  // `tellsAge` comes last, so that it is never asked about a missing display.
  if (display == EGL_NO_DISPLAY || surface == EGL_NO_SURFACE || tellsAge(display)) return;
  // Refused where the surface's configuration cannot keep them.
  eglSurfaceAttrib(display, surface, EGL_SWAP_BEHAVIOR, EGL_BUFFER_PRESERVED);
}

}  // namespace platform
