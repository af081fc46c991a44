#pragma once

#include <jni.h>

namespace testjava {

/// Gives the Java class testhost.OffscreenGl its natives: an EGL surface without a window, on Mesa.
void registerOffscreenGl(JNIEnv& java);

}  // namespace testjava
