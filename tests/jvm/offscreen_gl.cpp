#include "tests/jvm/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <array>
#include <vector>

namespace testjava {
namespace {

EGLDisplay surfaceless() {
  const auto platformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  return platformDisplay != nullptr ? platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                                    : EGL_NO_DISPLAY;
}

/// Red, green, blue, alpha, depth, stencil and samples, as the game asks for them.
jboolean JNICALL open(JNIEnv* java, jclass /*owner*/, jint width, jint height, jintArray attributes) {
  std::array<jint, 7> bits{};
  if (java->GetArrayLength(attributes) != static_cast<jsize>(bits.size())) return JNI_FALSE;
  java->GetIntArrayRegion(attributes, 0, bits.size(), bits.data());
  const EGLDisplay display = surfaceless();
  if (display == EGL_NO_DISPLAY || eglInitialize(display, nullptr, nullptr) == EGL_FALSE) return JNI_FALSE;
  const std::array<EGLint, 19> wanted{EGL_SURFACE_TYPE,
                                      EGL_PBUFFER_BIT,
                                      EGL_RENDERABLE_TYPE,
                                      EGL_OPENGL_ES2_BIT,
                                      EGL_RED_SIZE,
                                      bits[0],
                                      EGL_GREEN_SIZE,
                                      bits[1],
                                      EGL_BLUE_SIZE,
                                      bits[2],
                                      EGL_ALPHA_SIZE,
                                      bits[3],
                                      EGL_DEPTH_SIZE,
                                      bits[4],
                                      EGL_STENCIL_SIZE,
                                      bits[5],
                                      EGL_SAMPLES,
                                      bits[6],
                                      EGL_NONE};
  EGLConfig config = nullptr;
  EGLint found = 0;
  if (eglChooseConfig(display, wanted.data(), &config, 1, &found) == EGL_FALSE || found == 0) return JNI_FALSE;
  const std::array<EGLint, 5> size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  const EGLSurface surface = eglCreatePbufferSurface(display, config, size.data());
  const std::array<EGLint, 3> version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  eglBindAPI(EGL_OPENGL_ES_API);
  const EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version.data());
  if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT) return JNI_FALSE;
  return eglMakeCurrent(display, surface, surface, context) == EGL_TRUE ? JNI_TRUE : JNI_FALSE;
}

jint JNICALL pixel(JNIEnv* /*java*/, jclass /*owner*/, jint x, jint y) {
  EGLint height = 0;
  eglQuerySurface(eglGetCurrentDisplay(), eglGetCurrentSurface(EGL_DRAW), EGL_HEIGHT, &height);
  std::array<GLubyte, 4> rgba{};
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(x, height - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba[0] << 16 | rgba[1] << 8 | rgba[2];
}

}  // namespace

void registerOffscreenGl(JNIEnv& java) {
  std::array<char, 5> openName{"open"};
  std::array<char, 10> openSignature{"(II[I)Z"};
  std::array<char, 6> pixelName{"pixel"};
  std::array<char, 6> pixelSignature{"(II)I"};
  const std::array natives{JNINativeMethod{openName.data(), openSignature.data(), reinterpret_cast<void*>(open)},
                           JNINativeMethod{pixelName.data(), pixelSignature.data(), reinterpret_cast<void*>(pixel)}};
  jclass owner = java.FindClass("testhost/OffscreenGl");
  java.RegisterNatives(owner, natives.data(), natives.size());
  java.DeleteLocalRef(owner);
}

}  // namespace testjava
