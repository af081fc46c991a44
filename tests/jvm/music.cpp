#include "tests/jvm/music.h"

#include <SDL_mixer.h>

#include <array>

namespace testjava {
namespace {

// The mixer is one for the process, so this is the game's, through whichever library it is reached.
jboolean JNICALL isHeard(JNIEnv* /*java*/, jclass /*owner*/) {
  return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0 ? JNI_TRUE : JNI_FALSE;
}

}  // namespace

void registerMusic(JNIEnv& java) {
  std::array<char, 8> name{"isHeard"};
  std::array<char, 4> signature{"()Z"};
  const std::array natives{JNINativeMethod{name.data(), signature.data(), reinterpret_cast<void*>(isHeard)}};
  jclass owner = java.FindClass("testhost/Music");
  java.RegisterNatives(owner, natives.data(), natives.size());
  java.DeleteLocalRef(owner);
}

}  // namespace testjava
