#pragma once

#include <string>

namespace engine {

/// Names one play of a sound effect. Never reused; 0 names none.
using SoundId = unsigned;

/// The sound device. Calls that name a sound which has ended do nothing.
class Speaker {
 public:
  virtual ~Speaker() = default;

  virtual void preload(const std::string& file) = 0;
  /// Skips a file that cannot be loaded, and never cuts off a loop to make room.
  virtual void start(SoundId id, const std::string& file, bool loop) = 0;
  virtual void setPaused(SoundId id, bool paused) = 0;
  virtual void stop(SoundId id) = 0;
  virtual bool hasEnded(SoundId id) const = 0;
  virtual void setEffectsVolume(float volume) = 0;
  /// Called as each scene comes on screen, after it has asked for its first sounds: forgets those that no scene has
  /// asked for in a while and that are not sounding.
  virtual void releaseUnused() {}

  /// Loops the file from its beginning.
  virtual void playMusic(const std::string& file) = 0;
  virtual void setMusicPaused(bool paused) = 0;
  virtual bool isMusicPlaying() const = 0;
  virtual void setMusicVolume(float volume) = 0;
};

}  // namespace engine
