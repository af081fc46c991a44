#pragma once

#include <map>
#include <string>

#include "engine/ports/speaker.h"

namespace engine {

/// Music and sound effects. An id that is 0 or has ended is ignored.
class Audio {
 public:
  explicit Audio(Speaker& speaker) : speaker_(speaker) {}

  void preload(const std::string& file) { speaker_.preload(file); }
  SoundId play(const std::string& file) { return start(file, false); }
  SoundId loop(const std::string& file) { return start(file, true); }
  void pause(SoundId id) { hold(id, &Holds::byOwner, true); }
  void resume(SoundId id) { hold(id, &Holds::byOwner, false); }
  void stop(SoundId id);

  void pauseAllEffects();
  /// Wakes only what `pauseAllEffects` silenced; a sound that was paused by its id stays paused.
  void resumeAllEffects();
  void stopAllEffects();
  void setEffectsVolume(float volume) { speaker_.setEffectsVolume(volume); }

  void playMusic(const std::string& file) { speaker_.playMusic(file); }
  void pauseMusic() { speaker_.setMusicPaused(true); }
  void resumeMusic() { speaker_.setMusicPaused(false); }
  bool isMusicPlaying() const { return speaker_.isMusicPlaying(); }
  void setMusicVolume(float volume) { speaker_.setMusicVolume(volume); }

 private:
  struct Holds {
    bool byOwner = false;
    bool byAll = false;
  };

  SoundId start(const std::string& file, bool loop);
  void hold(SoundId id, bool Holds::*reason, bool held);

  Speaker& speaker_;
  std::map<SoundId, Holds> sounds_;
  SoundId lastId_ = 0;
};

}  // namespace engine
