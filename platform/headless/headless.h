#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <random>
#include <vector>

#include "engine/director.h"

namespace platform {

/// Told the name of each asset that could not be loaded.
using MissingAsset = std::function<void(const std::string& file)>;

/// The size that a PNG file states, if it is one.
std::optional<engine::Size> measurePicture(const std::filesystem::path& path);

/// Knows how large each picture is, which is all that play depends on, and draws nothing.
class BlindGraphics : public engine::Graphics {
 public:
  BlindGraphics(std::filesystem::path assets, MissingAsset onMissing);

  std::shared_ptr<engine::Texture> loadTexture(const std::string& file) override;
  std::shared_ptr<engine::Texture> renderText(const std::string& text, const std::string& font, int size) override;
  std::shared_ptr<engine::Texture> makeCanvas(engine::Size size, engine::Filter filter) override;
  void releaseUnused() override {}

  void paintScreen(engine::Size /*space*/, std::span<const engine::Stamp> /*stamps*/) override {}
  void paintCanvas(engine::Texture& /*canvas*/, engine::Colour /*backdrop*/,
                   std::span<const engine::Stamp> /*stamps*/) override {}
  void addMarks(engine::Texture& /*canvas*/, std::span<const engine::Mark> /*marks*/) override {}

 private:
  std::filesystem::path assets_;
  MissingAsset onMissing_;
  std::map<std::string, std::shared_ptr<engine::Texture>> textures_;
};

/// Makes no sound. A one-shot is over at once; loops are remembered.
class SilentSpeaker : public engine::Speaker {
 public:
  void preload(const std::string& /*file*/) override {}
  void start(engine::SoundId id, const std::string& file, bool loop) override;
  void setPaused(engine::SoundId id, bool paused) override;
  void stop(engine::SoundId id) override { loops_.erase(id); }
  bool hasEnded(engine::SoundId id) const override { return !loops_.contains(id); }
  void setEffectsVolume(float /*volume*/) override {}

  void playMusic(const std::string& /*file*/) override { musicPlaying_ = true; }
  void setMusicPaused(bool paused) override { musicPlaying_ = !paused; }
  bool isMusicPlaying() const override { return musicPlaying_; }
  void setMusicVolume(float /*volume*/) override {}

  /// The files of the loops that are not paused.
  std::vector<std::string> audibleLoops() const;
  /// Paused ones too.
  std::size_t loopCount() const { return loops_.size(); }

 private:
  struct Loop {
    std::string file;
    bool paused = false;
  };

  std::map<engine::SoundId, Loop> loops_;
  bool musicPlaying_ = false;
};

class MemoryStore : public engine::Store {
 public:
  bool getBool(const std::string& key, bool fallback) const override {
    return values_.contains(key) ? values_.at(key) : fallback;
  }
  void setBool(const std::string& key, bool value) override { values_[key] = value; }

 private:
  std::map<std::string, bool> values_;
};

class SeededRandom : public engine::Random {
 public:
  explicit SeededRandom(std::uint32_t seed) : generator_(seed) {}

  std::uint32_t next() override { return static_cast<std::uint32_t>(generator_()); }

 private:
  std::mt19937 generator_;
};

}  // namespace platform
