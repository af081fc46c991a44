#pragma once

#include <GLES3/gl3.h>

namespace platform {

/// What the current context offers for showing a kept picture of the screen on the window.
struct FramebufferCopy {
  /// OpenGL ES 3's, where the context is of that kind; or none.
  PFNGLBLITFRAMEBUFFERPROC blit = nullptr;
  /// The order of the bytes of the window's pixels, if textures can be made in it, GL_RGBA otherwise. A copy between
  /// a canvas in the same order and the window is a plain one.
  GLenum windowByteOrder = GL_RGBA;
};

/// Asks the current context, with the window bound as its framebuffer.
FramebufferCopy framebufferCopyOfContext();

}  // namespace platform
