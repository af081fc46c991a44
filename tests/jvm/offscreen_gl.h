#pragma once

#include <jni.h>

#include <array>

namespace testjava {

/// Red, green, blue, alpha, depth, stencil and samples, as the game asks for them.
using SurfaceBits = std::array<int, 7>;

/// Makes a surface of that size current on the calling thread, configured by those bits.
bool openOffscreenGl(int width, int height, const SurfaceBits& bits);

/// Gives the Java class testhost.OffscreenGl its natives: an EGL surface without a window, on Mesa.
void registerOffscreenGl(JNIEnv& java);

}  // namespace testjava
