#pragma once

#include <jni.h>

#include <string>

namespace testjava {

/// The one machine that a process may have, checking every JNI call, with the test host started and the game loaded
/// by its activity class.
JavaVM& machine();
/// The machine as this thread, which started it, sees it.
JNIEnv& java();
/// All that the machine has printed since the last call, which is where its JNI checks complain.
std::string takeComplaints();

}  // namespace testjava
