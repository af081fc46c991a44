#pragma once

#include <jni.h>

#include <filesystem>
#include <string>

namespace testjava {

/// The library that the machine's host loads, if not the build's own: only before the machine has started.
void loadGameFrom(std::filesystem::path library);

/// The one machine that a process may have, checking every JNI call, with the test host started and the game loaded
/// by its activity class.
JavaVM& machine();
/// The machine as this thread, which started it, sees it.
JNIEnv& java();
/// All that the machine has printed since the last call, which is where its JNI checks complain.
std::string takeComplaints();

}  // namespace testjava
