#pragma once

#include <SDL_mixer.h>

#include <list>

#include "platform/headless/headless.h"
#include "platform/sdl/preloader.h"
#include "platform/sdl/sdl.h"

namespace platform {

/// A sound file read whole, or nothing if it cannot be read. Safe on any thread, as the mixer's own loading is not.
Owned<Mix_Chunk, Mix_FreeChunk> decodeSound(const std::filesystem::path& file);

/// Plays MP3 files through SDL's mixer. There is one at a time.
class SdlSpeaker : public engine::Speaker {
 public:
  /// Throws if there is no sound device.
  SdlSpeaker(std::filesystem::path assets, MissingAsset onMissing);

  void preload(const std::string& file) override { preloader_.add(sound(file)); }
  void start(engine::SoundId id, const std::string& file, bool loop) override;
  void setPaused(engine::SoundId id, bool paused) override;
  void stop(engine::SoundId id) override;
  bool hasEnded(engine::SoundId id) const override { return !channelOf(id); }
  void setEffectsVolume(float volume) override;
  void releaseUnused() override;

  void playMusic(const std::string& file) override;
  void setMusicPaused(bool paused) override;
  bool isMusicPlaying() const override { return music_ && !musicPaused_; }
  void setMusicVolume(float volume) override;

  /// Silences everything while the game is in the background, and afterwards wakes only what was sounding.
  void setSuspended(bool suspended);

 private:
  using Sound = Lazy<Owned<Mix_Chunk, Mix_FreeChunk>>;

  struct Device {
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() { Mix_CloseAudio(); }

    Subsystem audio{SDL_INIT_AUDIO};
  };
  /// Files with the same bytes share one.
  struct Kept {
    std::size_t content;
    std::shared_ptr<Sound> sound;
    unsigned askedInScene;
  };
  /// What a channel of the mixer played last.
  struct Voice {
    engine::SoundId id = 0;
    std::shared_ptr<Sound> sound{};
    bool loop = false;
    bool paused = false;
  };

  std::shared_ptr<Sound> sound(const std::string& file);
  std::size_t contentOf(const std::string& file);
  std::optional<int> channelOf(engine::SoundId id) const;
  int takeChannel();
  void applyPauses();

  Device device_;
  std::filesystem::path assets_;
  MissingAsset onMissing_;
  std::map<std::string, std::size_t> contents_;
  std::list<Kept> recent_;
  unsigned scene_ = 0;  ///< counted by releases
  std::map<int, Voice> voices_;
  int effectsVolume_ = MIX_MAX_VOLUME;
  Owned<Mix_Music, Mix_FreeMusic> music_;
  bool musicPaused_ = false;
  bool suspended_ = false;
  Preloader preloader_;
};

}  // namespace platform
