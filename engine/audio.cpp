/*
 * Keeps a record of each started sound, with two separate reasons for it to be paused. Ended
 * sounds are dropped when the next one starts.
 */
#include "engine/audio.h"

namespace engine {

SoundId Audio::start(const std::string& file, bool loop) {
  std::erase_if(sounds_, [this](const auto& sound) { return speaker_.hasEnded(sound.first); });
  // Counting starts at 1, which leaves 0 free to mean no sound.
  sounds_[++lastId_] = {};
  speaker_.start(lastId_, file, loop);
  return lastId_;
}

void Audio::hold(SoundId id, bool Holds::*reason, bool held) {
  const auto sound = sounds_.find(id);
  if (sound == sounds_.end()) return;
  Holds& holds = sound->second;
  holds.*reason = held;
  speaker_.setPaused(id, holds.byOwner || holds.byAll);
}

void Audio::stop(SoundId id) {
  if (sounds_.erase(id) > 0) speaker_.stop(id);
}

void Audio::pauseAllEffects() {
  // Sounds started after this call are not held by it.
  for (const auto& sound : sounds_) hold(sound.first, &Holds::byAll, true);
}

void Audio::resumeAllEffects() {
  for (const auto& sound : sounds_) hold(sound.first, &Holds::byAll, false);
}

void Audio::stopAllEffects() {
  for (const auto& sound : sounds_) speaker_.stop(sound.first);
  sounds_.clear();
}

}  // namespace engine
