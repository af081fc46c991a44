/*
 * Starts the process's one Java machine on first use, with the test's natives registered and the
 * game loaded through the test host, and collects what the machine prints. A different game
 * library has to be named before anything asks for the machine, because its path is read only
 * during that start.
 */
#include "tests/jvm/machine.h"

#include <array>
#include <cstdarg>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "platform/jvm/java_host.h"
#include "tests/jvm/music.h"
#include "tests/jvm/offscreen_gl.h"

namespace testjava {
namespace {

std::string complaints;
JNIEnv* mainThread = nullptr;
std::filesystem::path gameLibrary = TIDY_GAME_LIBRARY;

// Stands in for the machine's vfprintf. A message is cut to 1023 characters here, though the full
// length is returned as vfprintf would.
jint JNICALL overhear(FILE* /*stream*/, const char* format, va_list arguments) {
  std::array<char, 1024> line{};
  const int length = std::vsnprintf(line.data(), line.size(), format, arguments);
  complaints += line.data();
  std::fputs(line.data(), stderr);
  return length;
}

}  // namespace

void loadGameFrom(std::filesystem::path library) { gameLibrary = std::move(library); }

JavaVM& machine() {
  // Runs once; if it throws, the next call tries again.
  static JavaVM* const started = [] {
    std::string check = "-Xcheck:jni";
    std::string classes = "-Djava.class.path=" TIDY_RECORDER_JAR;
    std::string printer = "vfprintf";
    std::array options{JavaVMOption{check.data(), nullptr}, JavaVMOption{classes.data(), nullptr},
                       JavaVMOption{printer.data(), reinterpret_cast<void*>(overhear)}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data(), JNI_FALSE};
    JavaVM* created = nullptr;
    void* environment = nullptr;
    if (JNI_CreateJavaVM(&created, &environment, &arguments) != JNI_OK) throw std::runtime_error("Java did not start");
    mainThread = static_cast<JNIEnv*>(environment);
    registerOffscreenGl(*mainThread);
    registerMusic(*mainThread);
    platform::JavaHost(*mainThread, "testhost/Recorder", "")
        .tell(app::Host::Class::Ads, "startHost", {TIDY_HOST_CLASS_PATH, TIDY_ACTIVITY_CLASS, gameLibrary.string()});
    return created;
  }();
  return *started;
}

JNIEnv& java() {
  machine();
  // A JNIEnv belongs to one thread, so other threads must attach for their own.
  return *mainThread;
}

std::string takeComplaints() { return std::exchange(complaints, ""); }

}  // namespace testjava
