/*
 * Fills in a FramebufferCopy from the current context's version text, read format and extension
 * list, leaving the defaults where an answer does not fit.
 */
#include "platform/gles/framebuffer_copy.h"

#include <EGL/egl.h>
#include <GLES2/gl2ext.h>

#include <string_view>

#include "platform/gles/extensions.h"

namespace platform {
namespace {

// Turns the null that glGetString gives on failure into an empty text; either way the characters
// end in a zero, which `data()` below relies on.
std::string_view textOf(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text != nullptr ? text : "";
}

}  // namespace

FramebufferCopy framebufferCopyOfContext() {
  FramebufferCopy copy;
  // "OpenGL ES 3.2 Mesa 22.3.6", say.
  constexpr std::string_view family = "OpenGL ES ";
  const std::string_view version = textOf(GL_VERSION);
  // In the example the digit tested is the 3 at index 10; "OpenGL ES 2.0" leaves `blit` null.
  if (version.starts_with(family) && version.size() > family.size() && version[family.size()] >= '3' &&
      version[family.size()] <= '9') {
    copy.blit = reinterpret_cast<PFNGLBLITFRAMEBUFFERPROC>(eglGetProcAddress("glBlitFramebuffer"));
  }
  GLint readOrder = 0;
  glGetIntegerv(GL_IMPLEMENTATION_COLOR_READ_FORMAT, &readOrder);
  if (readOrder == GL_BGRA_EXT && listsExtension(textOf(GL_EXTENSIONS).data(), "GL_EXT_texture_format_BGRA8888"))
    copy.windowByteOrder = GL_BGRA_EXT;
  return copy;
}

}  // namespace platform
