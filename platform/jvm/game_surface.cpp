// The natives of org.tidycastle.engine.GameSurface, through which a Java view shows the game.

#include <dlfcn.h>
#include <jni.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <string>

#include "app/entry.h"
#include "platform/gles/surface.h"
#include "platform/jvm/java_view.h"

namespace {

using platform::JavaView;

/// The assets lie beside the library, as they lie beside the desktop program.
std::filesystem::path assetsBesideLibrary() {
  // dladdr tells which loaded file holds this function's own address: from /opt/tidy/libgame.so
  // comes /opt/tidy/assets. If that fails the path stays empty, which is no folder, and the view
  // refuses to start the game.
  Dl_info library{};
  if (dladdr(reinterpret_cast<void*>(&assetsBesideLibrary), &library) == 0 || library.dli_fname == nullptr) return {};
  return std::filesystem::path(library.dli_fname).parent_path() / "assets";
}

// Built by the first call that needs it. C++ lets one thread build a function's static while
// others wait, so a touch and a frame may both come first. If the building throws, the next call
// tries again.
JavaView& theView() {
  static JavaView view(app::loadGame(), assetsBesideLibrary());
  return view;
}

/// Calls on the view. What goes wrong is thrown in Java, which cannot take a C++ exception.
template <class Call>
auto onView(JNIEnv* java, Call call) {
  try {
    return call(theView());
  } catch (const std::exception& error) {
    java->ThrowNew(java->FindClass("java/lang/IllegalStateException"), error.what());
    // decltype works out the type without running the call again. The value is nothing for a void
    // call and JNI_FALSE for a jboolean; Java sees the pending exception instead.
    return decltype(call(theView()))();
  }
}

/// A host's method that the game calls may call in again on the same thread.
std::recursive_mutex turn;

/// The same, one call at a time: the activity's pause and resume may come from the UI thread while a frame is drawn.
template <class Call>
auto inTurn(JNIEnv* java, Call call) {
  // Taken before the view is looked up and held until a failure has been raised in Java, so a
  // pause waits for the frame being drawn.
  const std::scoped_lock one(turn);
  return onView(java, call);
}

// Goes round the turn, so the UI thread need not wait for a frame. The view puts touches in its
// inbox, which has its own lock, and a later frame plays them.
void touch(JNIEnv* java, JavaView::Touch phase, jint pointer, jfloat x, jfloat y) {
  onView(java, [&](JavaView& view) { view.touch(phase, pointer, {x, y}); });
}

/// As Java names a class, with dots, from the path that the library looks it up by.
jstring className(JNIEnv* java, std::string path) {
  std::ranges::replace(path, '/', '.');
  return java->NewStringUTF(path.c_str());
}

}  // namespace

extern "C" {

JNIEXPORT jintArray JNICALL Java_org_tidycastle_engine_GameSurface_contextAttributes(JNIEnv* java, jclass) {
  const engine::SurfaceAttributes asked = platform::surfaceForRenderer(app::loadGame().surfaceAttributes());
  // Java gets these by position, so the order here must match the order in which it reads them.
  const std::array<jint, 7> bits{asked.red,   asked.green,   asked.blue,         asked.alpha,
                                 asked.depth, asked.stencil, asked.multisampling};
  jintArray attributes = java->NewIntArray(bits.size());
  if (attributes != nullptr) java->SetIntArrayRegion(attributes, 0, bits.size(), bits.data());
  return attributes;
}

// The load hook gives the same path to JavaHost, so both sides name one class. An empty path gives
// an empty string, not null.
JNIEXPORT jstring JNICALL Java_org_tidycastle_engine_GameSurface_adClass(JNIEnv* java, jclass) {
  return className(java, TIDY_AD_CLASS);
}

JNIEXPORT jstring JNICALL Java_org_tidycastle_engine_GameSurface_activityClass(JNIEnv* java, jclass) {
  return className(java, TIDY_ACTIVITY_CLASS);
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_onSurfaceCreated(JNIEnv* java, jclass, jint width,
                                                                               jint height) {
  inTurn(java, [&](JavaView& view) { view.surfaceCreated(width, height); });
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_onSurfaceChanged(JNIEnv* java, jclass, jint width,
                                                                               jint height) {
  inTurn(java, [&](JavaView& view) { view.surfaceChanged(width, height); });
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_onSurfaceLost(JNIEnv* java, jclass) {
  inTurn(java, [](JavaView& view) { view.surfaceLost(); });
}

JNIEXPORT jboolean JNICALL Java_org_tidycastle_engine_GameSurface_onDrawFrame(JNIEnv* java, jclass, jlong time) {
  // False means that the game has ended. A frame skipped while paused or without a surface still
  // returns true.
  return inTurn(java, [&](JavaView& view) { return view.drawFrame(time) ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT jboolean JNICALL Java_org_tidycastle_engine_GameSurface_frameChanged(JNIEnv* java, jclass) {
  // Speaks of the latest onDrawFrame, which resets the answer as it begins, so ask before the next
  // one.
  return inTurn(java, [](const JavaView& view) { return view.frameChanged() ? JNI_TRUE : JNI_FALSE; });
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_swapChangedFramesOnly(JNIEnv* java, jclass,
                                                                                    jboolean only) {
  inTurn(java, [&](JavaView& view) { view.swapChangedFramesOnly(only == JNI_TRUE); });
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_onTouchBegan(JNIEnv* java, jclass, jint pointer, jfloat x,
                                                                           jfloat y) {
  touch(java, JavaView::Touch::Began, pointer, x, y);
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_onTouchMoved(JNIEnv* java, jclass, jint pointer, jfloat x,
                                                                           jfloat y) {
  touch(java, JavaView::Touch::Moved, pointer, x, y);
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_onTouchEnded(JNIEnv* java, jclass, jint pointer, jfloat x,
                                                                           jfloat y) {
  touch(java, JavaView::Touch::Ended, pointer, x, y);
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_onTouchCancelled(JNIEnv* java, jclass, jint pointer,
                                                                               jfloat x, jfloat y) {
  touch(java, JavaView::Touch::Cancelled, pointer, x, y);
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_onKeyReleased(JNIEnv* java, jclass, jint key) {
  onView(java, [&](JavaView& view) { view.keyReleased(key); });
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_onPause(JNIEnv* java, jclass) {
  // The pause takes hold before anything can fail: the game is paused even if Java gets an
  // exception here for want of a GL context.
  inTurn(java, [](JavaView& view) { view.setPaused(true); });
}

JNIEXPORT void JNICALL Java_org_tidycastle_engine_GameSurface_onResume(JNIEnv* java, jclass) {
  // The time of the last frame is forgotten, so the first frame after a pause moves the game on by
  // 0, however long the pause was.
  inTurn(java, [](JavaView& view) { view.setPaused(false); });
}

}  // extern "C"
