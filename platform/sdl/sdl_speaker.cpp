#include "platform/sdl/sdl_speaker.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <mutex>

namespace platform {
namespace {

constexpr int sampleRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int usualChannels = 24;
/// More than a room uses, far fewer than the game has.
constexpr std::size_t soundsKept = 64;
/// Besides the arriving scene, those before it whose sounds stay. Rooms share many sounds, and between two rooms stand
/// the loading screen and at times the room select or the title.
constexpr unsigned scenesHeardFrom = 3;

int level(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

/// Held while the mixer reads a file. The first time that SDL converts samples it chooses its converters, and marks
/// them chosen before it has them: a second reading meanwhile would find none, and take a good MP3 for one it cannot
/// read.
std::mutex decoding;

}  // namespace

Owned<Mix_Chunk, Mix_FreeChunk> decodeSound(const std::filesystem::path& file) {
  const std::scoped_lock lock(decoding);
  return Owned<Mix_Chunk, Mix_FreeChunk>(Mix_LoadWAV(file.c_str()));
}

SdlSpeaker::Device::Device() {
  if (!audio.isRunning()) throw SdlError("no sound device");
  Mix_Init(MIX_INIT_MP3);  // Here, because two threads must not race to it.
  // Always at the sounds' own rate: resampling one as it loads would cut its end, and a loop would click.
  if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, bufferFrames, nullptr, 0) != 0)
    throw SdlError("no sound device");
  Mix_AllocateChannels(usualChannels);
  // The mixer marks a paused channel with the time of the pause, so at time 0 it cannot pause one.
  while (SDL_GetTicks() == 0) SDL_Delay(1);
}

SdlSpeaker::SdlSpeaker(std::filesystem::path assets, MissingAsset onMissing)
    : assets_(std::move(assets)), onMissing_(std::move(onMissing)) {}

std::shared_ptr<SdlSpeaker::Sound> SdlSpeaker::sound(const std::string& file) {
  const std::size_t content = contentOf(file);
  const auto known = std::ranges::find(recent_, content, &Kept::content);
  if (known != recent_.end()) {
    recent_.splice(recent_.begin(), recent_, known);
    known->askedInScene = scene_;
  } else {
    const auto decode = [path = assets_ / file] { return decodeSound(path); };
    recent_.push_front({content, std::make_shared<Sound>(decode), scene_});
    if (recent_.size() > soundsKept) recent_.pop_back();
  }
  return recent_.front().sound;
}

// Several cues are one recording under different names.
std::size_t SdlSpeaker::contentOf(const std::string& file) {
  const auto [known, isNew] = contents_.try_emplace(file);
  if (isNew) {
    std::ifstream stream(assets_ / file, std::ios::binary);
    known->second = std::hash<std::string>{}({std::istreambuf_iterator<char>(stream), {}});
  }
  return known->second;
}

std::optional<int> SdlSpeaker::channelOf(engine::SoundId id) const {
  for (const auto& [channel, voice] : voices_) {
    if (voice.id == id && Mix_Playing(channel) != 0) return channel;
  }
  return std::nullopt;
}

// A free channel, or else that of the oldest one-shot, or else a new one.
int SdlSpeaker::takeChannel() {
  if (const int idle = Mix_GroupAvailable(-1); idle >= 0) return idle;
  const auto oldest = std::ranges::min_element(
      voices_, {}, [](const auto& entry) { return std::pair(entry.second.loop, entry.second.id); });
  if (!oldest->second.loop) return oldest->first;
  return Mix_AllocateChannels(Mix_AllocateChannels(-1) + 1) - 1;
}

void SdlSpeaker::start(engine::SoundId id, const std::string& file, bool loop) {
  const std::shared_ptr<Sound> wanted = sound(file);
  if (!wanted->get()) return onMissing_(file);
  const int channel = takeChannel();
  Mix_Volume(channel, effectsVolume_);
  Mix_PlayChannel(channel, wanted->get().get(), loop ? -1 : 0);
  voices_[channel] = {id, wanted, loop};
  applyPauses();
}

void SdlSpeaker::setPaused(engine::SoundId id, bool paused) {
  if (const auto channel = channelOf(id)) voices_[*channel].paused = paused;
  applyPauses();
}

void SdlSpeaker::stop(engine::SoundId id) {
  if (const auto channel = channelOf(id)) Mix_HaltChannel(*channel);
}

void SdlSpeaker::setEffectsVolume(float volume) {
  effectsVolume_ = level(volume);
  Mix_Volume(-1, effectsVolume_);
}

void SdlSpeaker::releaseUnused() {
  // A channel that has fallen silent would otherwise hold on to its last sound until it is taken again.
  std::erase_if(voices_, [](const auto& entry) { return Mix_Playing(entry.first) == 0; });
  ++scene_;
  std::erase_if(recent_, [this](const Kept& kept) {
    return kept.askedInScene + scenesHeardFrom < scene_ && kept.sound.use_count() == 1;
  });
}

void SdlSpeaker::playMusic(const std::string& file) {
  {
    const std::scoped_lock lock(decoding);
    music_.reset(Mix_LoadMUS((assets_ / file).c_str()));
  }
  if (music_ && Mix_PlayMusic(music_.get(), -1) != 0) music_.reset();
  if (!music_) onMissing_(file);
  setMusicPaused(false);
}

void SdlSpeaker::setMusicPaused(bool paused) {
  musicPaused_ = paused;
  applyPauses();
}

void SdlSpeaker::setMusicVolume(float volume) { Mix_VolumeMusic(level(volume)); }

void SdlSpeaker::setSuspended(bool suspended) {
  suspended_ = suspended;
  applyPauses();
}

void SdlSpeaker::applyPauses() {
  for (const auto& [channel, voice] : voices_) (suspended_ || voice.paused ? Mix_Pause : Mix_Resume)(channel);
  (suspended_ || musicPaused_ ? Mix_PauseMusic : Mix_ResumeMusic)();
}

}  // namespace platform
