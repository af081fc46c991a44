#include "platform/headless/headless.h"

#include <array>
#include <fstream>
#include <optional>
#include <string_view>

namespace platform {
namespace {

class MeasuredTexture : public engine::Texture {
 public:
  explicit MeasuredTexture(engine::Size size) : size_(size) {}

  engine::Size size() const override { return size_; }

 private:
  engine::Size size_;
};

/// A PNG file states its width and height at a fixed place, as two big-endian words.
std::optional<engine::Size> measure(const std::filesystem::path& path) {
  std::array<char, 24> header{};
  if (!std::ifstream(path, std::ios::binary).read(header.data(), header.size())) return std::nullopt;
  if (std::string_view(&header[1], 3) != "PNG") return std::nullopt;
  const auto word = [&header](std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(header[i]);
    return static_cast<float>(value);
  };
  return engine::Size{word(16), word(20)};
}

}  // namespace

BlindGraphics::BlindGraphics(std::filesystem::path assets, MissingAsset onMissing)
    : assets_(std::move(assets)), onMissing_(std::move(onMissing)) {}

std::shared_ptr<engine::Texture> BlindGraphics::loadTexture(const std::string& file) {
  std::shared_ptr<engine::Texture>& texture = textures_[file];
  if (texture) return texture;
  if (const auto size = measure(assets_ / file)) {
    texture = std::make_shared<MeasuredTexture>(*size);
  } else {
    onMissing_(file);
  }
  return texture;
}

void SilentSpeaker::start(engine::SoundId id, const std::string& file, bool loop) {
  if (loop) loops_[id] = {file};
}

void SilentSpeaker::setPaused(engine::SoundId id, bool paused) {
  if (loops_.contains(id)) loops_[id].paused = paused;
}

std::vector<std::string> SilentSpeaker::audibleLoops() const {
  std::vector<std::string> files;
  for (const auto& [id, loop] : loops_) {
    if (!loop.paused) files.push_back(loop.file);
  }
  return files;
}

}  // namespace platform
