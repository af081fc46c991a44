/*
 * Gives tests an OpenGL ES 2 context without a window, and lets Java lose, keep, replace and move
 * it as a real view might. Opening picks the display and configuration, which every later surface
 * and context reuses; the natives then work on that one shared record, so opening has to come
 * first. What is current in EGL belongs to a thread, so the natives act on the thread that calls
 * them.
 */
#include "tests/jvm/offscreen_gl.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <array>
#include <utility>
#include <vector>

namespace testjava {
namespace {

// The function belongs to an EGL extension and has to be looked up at run time. Without it there
// is no display, and opening fails.
EGLDisplay surfaceless() {
  const auto platformDisplay =
      reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
  return platformDisplay != nullptr ? platformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)
                                    : EGL_NO_DISPLAY;
}

/// The one surface and its context.
struct Current {
  EGLDisplay display = EGL_NO_DISPLAY;
  // Kept so that a surface made later still matches a context that was kept from before.
  EGLConfig config = nullptr;
  EGLSurface surface = EGL_NO_SURFACE;
  // Having none here is how renewing knows that it must make a context as well as a surface.
  EGLContext context = EGL_NO_CONTEXT;
} current;

// Overwrites the recorded surface without destroying it, so a caller must have dropped the old one
// or hold a copy of its handle. The context has to exist already.
bool makeSurface(jint width, jint height) {
  // EGL reads such lists as pairs of a name and a value until EGL_NONE.
  const std::array<EGLint, 5> size{EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
  current.surface = eglCreatePbufferSurface(current.display, current.config, size.data());
  return current.surface != EGL_NO_SURFACE &&
         eglMakeCurrent(current.display, current.surface, current.surface, current.context) == EGL_TRUE;
}

bool makeContextAndSurface(jint width, jint height) {
  const std::array<EGLint, 3> version{EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
  // Shares with no other context, so textures, programs and framebuffers of an earlier one do not
  // exist in the new one.
  current.context = eglCreateContext(current.display, current.config, EGL_NO_CONTEXT, version.data());
  return current.context != EGL_NO_CONTEXT && makeSurface(width, height);
}

jboolean JNICALL open(JNIEnv* java, jclass /*owner*/, jint width, jint height, jintArray attributes) {
  SurfaceBits bits{};
  // Checked first, since reading seven values from a shorter array would raise an exception in
  // Java.
  if (java->GetArrayLength(attributes) != static_cast<jsize>(bits.size())) return JNI_FALSE;
  java->GetIntArrayRegion(attributes, 0, bits.size(), bits.data());
  return openOffscreenGl(width, height, bits) ? JNI_TRUE : JNI_FALSE;
}

/// Loses the surface and its context, with everything in it, and makes new ones current.
jboolean JNICALL replace(JNIEnv* /*java*/, jclass /*owner*/, jint width, jint height) {
  // The copy holds the old handles while the new ones take their place in the record. The old pair
  // goes last: EGL puts off destroying what is still current, and making the new pair current has
  // released it by then.
  const Current old = current;
  const bool made = makeContextAndSurface(width, height);
  eglDestroyContext(old.display, old.context);
  eglDestroySurface(old.display, old.surface);
  return made ? JNI_TRUE : JNI_FALSE;
}

/// Lets go of the surface, and of its context too unless told to keep it, and leaves none current.
void JNICALL drop(JNIEnv* /*java*/, jclass /*owner*/, jboolean keepContext) {
  // Nothing may be current when the surface and context are destroyed, or EGL would keep them
  // alive until they are released.
  eglMakeCurrent(current.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroySurface(current.display, current.surface);
  current.surface = EGL_NO_SURFACE;
  // A kept context stays in the record, current nowhere but with its textures and programs intact,
  // for renewing to pick up.
  if (keepContext == JNI_TRUE) return;
  eglDestroyContext(current.display, current.context);
  current.context = EGL_NO_CONTEXT;
}

/// Makes a new surface current, in the context that was kept or else in a new one.
jboolean JNICALL renew(JNIEnv* /*java*/, jclass /*owner*/, jint width, jint height) {
  const bool made =
      current.context != EGL_NO_CONTEXT ? makeSurface(width, height) : makeContextAndSurface(width, height);
  return made ? JNI_TRUE : JNI_FALSE;
}

/// Leaves the calling thread without a current context.
void JNICALL release(JNIEnv* /*java*/, jclass /*owner*/) {
  // The record is left as it is, so the same pair can be made current again. A context can be
  // current on only one thread at a time, so one thread has to release it before another takes it.
  eglMakeCurrent(current.display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

/// Makes the surface and its context current on the calling thread.
jboolean JNICALL makeCurrent(JNIEnv* /*java*/, jclass /*owner*/) {
  return eglMakeCurrent(current.display, current.surface, current.surface, current.context);
}

/// Paints the whole screen black, as a buffer of no use may come.
void JNICALL blacken(JNIEnv* /*java*/, jclass /*owner*/) {
  // Framebuffer 0 is the surface's own; it stays bound afterwards, and so does the clear colour.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

/// Programs of a host's own, each with its two shaders made after it, as a host that draws in the context makes them.
void JNICALL makePrograms(JNIEnv* /*java*/, jclass /*owner*/, jint count) {
  const char* vertex = "attribute vec2 a_position; void main() { gl_Position = vec4(a_position, 0.0, 1.0); }";
  const char* fragment = "precision mediump float; void main() { gl_FragColor = vec4(1.0); }";
  for (jint made = 0; made < count; ++made) {
    // Programs and shaders take their names from one common space, so a round uses up three: two
    // programs and their shaders take six. The programs are not deleted and last as long as their
    // context.
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair<GLenum, const char*>{GL_VERTEX_SHADER, vertex}, {GL_FRAGMENT_SHADER, fragment}}) {
      const GLuint shader = glCreateShader(kind);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(program, shader);
      // Only marks the shader for deletion, as it is still attached; it lives on with the program.
      glDeleteShader(shader);
    }
    glLinkProgram(program);
  }
}

/// The whole screen, the top row first, as 0xRRGGBB.
jintArray JNICALL pixels(JNIEnv* java, jclass /*owner*/) {
  EGLint width = 0;
  EGLint height = 0;
  eglQuerySurface(current.display, current.surface, EGL_WIDTH, &width);
  eglQuerySurface(current.display, current.surface, EGL_HEIGHT, &height);
  // Four bytes a pixel, so a row always fills whole groups of four bytes and GL's default packing
  // adds no padding between rows.
  std::vector<GLubyte> rgba(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  std::vector<jint> rows(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::size_t x = i % static_cast<std::size_t>(width);
    // GL gives the bottom row first. On a screen 2 wide and 3 high, i = 0 is x 0 in row 2 from the
    // bottom, so its pixel starts at byte (2 * 2 + 0) * 4 = 16, and i = 5 is x 1 in row 0.
    const std::size_t fromBottom = static_cast<std::size_t>(height) - 1 - i / static_cast<std::size_t>(width);
    const GLubyte* pixel = &rgba[(fromBottom * static_cast<std::size_t>(width) + x) * 4];
    // Alpha is dropped: 255, 128, 0 becomes 0xFF8000.
    rows[i] = pixel[0] << 16 | pixel[1] << 8 | pixel[2];
  }
  jintArray result = java->NewIntArray(static_cast<jsize>(rows.size()));
  // A null array means that Java ran out of memory; the exception is already pending and is thrown
  // when this returns.
  if (result != nullptr) java->SetIntArrayRegion(result, 0, static_cast<jsize>(rows.size()), rows.data());
  return result;
}

}  // namespace

bool openOffscreenGl(int width, int height, const SurfaceBits& bits) {
  current.display = surfaceless();
  if (current.display == EGL_NO_DISPLAY || eglInitialize(current.display, nullptr, nullptr) == EGL_FALSE) {
    return false;
  }
  // The sizes of colour, depth, stencil and samples are minimums, so the configuration found may
  // have more than was asked for.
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
  EGLint found = 0;
  // Finding no match is not an error to EGL, so the count has to be checked as well as the result.
  if (eglChooseConfig(current.display, wanted.data(), &current.config, 1, &found) == EGL_FALSE || found == 0) {
    return false;
  }
  // Decides which kind of context eglCreateContext makes on this thread, so it comes before that.
  eglBindAPI(EGL_OPENGL_ES_API);
  return makeContextAndSurface(width, height);
}

void registerOffscreenGl(JNIEnv& java) {
  // JNINativeMethod has pointers to characters that are not const, so the names are arrays rather
  // than literals. Each length counts the closing NUL: four letters need 5.
  std::array<char, 5> openName{"open"};
  // Two ints and an array of ints in, a boolean out. JNI matches a native by its name and this
  // signature together, so they have to agree with the Java declaration.
  std::array<char, 8> openSignature{"(II[I)Z"};
  std::array<char, 8> replaceName{"replace"};
  std::array<char, 6> replaceSignature{"(II)Z"};
  std::array<char, 5> dropName{"drop"};
  std::array<char, 5> dropSignature{"(Z)V"};
  std::array<char, 6> renewName{"renew"};
  std::array<char, 8> releaseName{"release"};
  std::array<char, 12> makeCurrentName{"makeCurrent"};
  std::array<char, 8> blackenName{"blacken"};
  std::array<char, 4> voidSignature{"()V"};
  std::array<char, 4> booleanSignature{"()Z"};
  std::array<char, 13> makeProgramsName{"makePrograms"};
  std::array<char, 5> makeProgramsSignature{"(I)V"};
  std::array<char, 7> pixelsName{"pixels"};
  std::array<char, 5> pixelsSignature{"()[I"};
  const std::array natives{
      JNINativeMethod{openName.data(), openSignature.data(), reinterpret_cast<void*>(open)},
      JNINativeMethod{replaceName.data(), replaceSignature.data(), reinterpret_cast<void*>(replace)},
      JNINativeMethod{dropName.data(), dropSignature.data(), reinterpret_cast<void*>(drop)},
      JNINativeMethod{renewName.data(), replaceSignature.data(), reinterpret_cast<void*>(renew)},
      JNINativeMethod{releaseName.data(), voidSignature.data(), reinterpret_cast<void*>(release)},
      JNINativeMethod{makeCurrentName.data(), booleanSignature.data(), reinterpret_cast<void*>(makeCurrent)},
      JNINativeMethod{blackenName.data(), voidSignature.data(), reinterpret_cast<void*>(blacken)},
      JNINativeMethod{makeProgramsName.data(), makeProgramsSignature.data(), reinterpret_cast<void*>(makePrograms)},
      JNINativeMethod{pixelsName.data(), pixelsSignature.data(), reinterpret_cast<void*>(pixels)}};
  jclass owner = java.FindClass("testhost/OffscreenGl");
  java.RegisterNatives(owner, natives.data(), natives.size());
  // Native code calls this too, with no Java method whose return would free the reference.
  java.DeleteLocalRef(owner);
}

}  // namespace testjava
