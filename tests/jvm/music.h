#pragma once

#include <jni.h>

namespace testjava {

/// Gives the Java class testhost.Music its native: whether the game's music can be heard.
void registerMusic(JNIEnv& java);

}  // namespace testjava
