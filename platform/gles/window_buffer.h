#pragma once

#include <EGL/egl.h>

#include <optional>
#include <span>

#include "engine/geometry.h"

namespace platform {

/// How many frames ago the pixels that the window of the current context holds were painted, when a frame begins: 1
/// if they are the last frame's, 2 if the one's before, 0 if they are of no use. None if the window does not say.
std::optional<int> ageOfWindowBuffer();

/// Asks the window of the current context to keep its pixels when it is swapped, unless it can tell their age, which
/// costs it nothing; a window that cannot do either refuses.
void keepWindowBufferThroughSwaps();

/// A swap that is told where the frame changed, as the window's compositor or display server can then send only that:
/// in boxes of x, y, width and height, in pixels from the window's lower left corner; in none, all of it changed.
using SwapWithDamage = EGLBoolean (*)(EGLDisplay display, EGLSurface surface, const EGLint* boxes, EGLint count);

/// The current display's, if it has one.
SwapWithDamage swapWithDamageOfDisplay();

/// Swaps the window of the current context, telling it which parts of the window changed, as `swap` takes them; none
/// means all of it. Returns false if there is no such swap or no window, or it fails; then nothing has been done.
bool swapWindowWithDamage(std::span<const engine::Box> changed, SwapWithDamage swap = swapWithDamageOfDisplay());

}  // namespace platform
